#include "game/home/daily_reward_controller.h"

#include "engine/core/engine.h"
#include "engine/core/single_instance.h"

namespace game {

void DailyRewardController::describe(engine::TypeBuilder<DailyRewardController>& t) {
  t.integer("rewardIntervalHours", &DailyRewardController::rewardIntervalHours)
      .integer("rewardIntervalMinutes", &DailyRewardController::rewardIntervalMinutes)
      .integer("rewardIntervalSeconds", &DailyRewardController::rewardIntervalSeconds)
      .object("RewardPopup", &DailyRewardController::RewardPopup);
}

// Every visit home brings a copy; the first one stays the live one.
void DailyRewardController::awake() {
  if (!engine::SingleInstance<DailyRewardController>::claim(*this)) engine().destroy(&object());
}

}  // namespace game
