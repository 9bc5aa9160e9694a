#pragma once

#include "engine/core/behaviour_type.h"
#include "engine/core/object_handle.h"

namespace game {

// The daily reward timer; here only its single-instance rule, so the
// home scene's copies never pile up.
class DailyRewardController final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<DailyRewardController>& type);
  void awake() override;

  int rewardIntervalHours = 2, rewardIntervalMinutes = 0, rewardIntervalSeconds = 0;
  engine::ObjectHandle RewardPopup;
};

}  // namespace game
