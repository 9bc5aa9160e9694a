#pragma once

namespace game {

// The process-wide boost timers (seconds left): the running power item and
// double money. They live in the run's context, not in globals.
struct BoostTimers {
  float power = 0;         // the power item's countdown
  float double_money = 0;  // `timer` of the double-money countdown
};

}  // namespace game
