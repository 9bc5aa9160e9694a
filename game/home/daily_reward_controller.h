#pragma once

#include <cstdint>

#include "engine/core/behaviour_type.h"
#include "engine/core/object_handle.h"
#include "game/state/pref_keys.h"

namespace game {

// The daily reward timer: opens the free reward pop-up once per due period,
// when the home screen is free of its other three screens. The next-reward
// time is stored as an instant, so the timer runs on while the game is closed.
class DailyRewardController final : public engine::Behaviour {
 public:
  static inline const engine::PrefKey& NextRewardTimePPK = keys::NextDailyRewardTime;

  static void describe(engine::TypeBuilder<DailyRewardController>& type);
  // The live timer of the home scene, or null.
  static DailyRewardController* Instance(engine::Engine& engine);

  void awake() override;
  void update() override;

  // The reward was answered (watched or declined): the next one is due one
  // interval from now.
  void CollectReward();

  // In ticks of the stored form; the current time when nothing valid is stored.
  std::int64_t next_reward_time();
  std::int64_t time_until_reward() { return next_reward_time() - now(); }
  bool can_reward_now() { return time_until_reward() <= 0; }

  int rewardIntervalHours = 2, rewardIntervalMinutes = 0, rewardIntervalSeconds = 0;
  engine::ObjectHandle RewardPopup;
  int i = 0;

 private:
  void ResetNextRewardTime();
  void store(std::int64_t ticks);
  std::int64_t now();
  std::int64_t interval() const;
  // A stored time the clock cannot explain (unreadable, or further ahead
  // than one interval: the clock was set back) is stored again, sensibly.
  void repair_stored_time();
  bool home_screen_free();
  void open_popup();
};

}  // namespace game
