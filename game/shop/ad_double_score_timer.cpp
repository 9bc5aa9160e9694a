/*
 * Loads the saved seconds into the shared BoostTimers when enabled, then counts them down by frame
 * time and stores what is left as it goes.
 */
#include "game/shop/ad_double_score_timer.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/boost_timers.h"
#include "game/state/pref_keys.h"

namespace game {

void ADDoubeScoreTimer::describe(engine::TypeBuilder<ADDoubeScoreTimer>&) {}

void ADDoubeScoreTimer::on_enable() {
  const float saved = engine().prefs().get_float(keys::DoubleMoneySecondsLeft);
  engine().context().get<BoostTimers>().double_money = saved > 0 ? saved : 0;
}

void ADDoubeScoreTimer::update() {
  float& timer = engine().context().get<BoostTimers>().double_money;
  // NaN fails both tests, so it is neither counted nor stored; a value below zero goes back to 0
  // one update later.
  if (timer >= 0) timer -= static_cast<float>(engine().delta_time());
  else if (!std::isnan(timer)) timer = 0;
  if (!std::isnan(timer)) engine().prefs().set_float(keys::DoubleMoneySecondsLeft, timer);
}

}  // namespace game
