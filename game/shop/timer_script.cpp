/*
 * Counts the shared power timer down, shows the seconds left and, when they run out, takes the
 * power item and its time screen away. The countdown lives in BoostTimers, where the gear screen's
 * code reads it too.
 */
#include "game/shop/timer_script.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/ui_manager.h"
#include "game/state/boost_timers.h"
#include "game/state/money_text.h"
#include "game/state/pref_keys.h"
#include "game/state/object_helpers.h"

namespace game {

using namespace scene;

void TimerScript::describe(engine::TypeBuilder<TimerScript>& t) { t.object("uiText", &TimerScript::uiText); }

void TimerScript::on_enable() {
  const float saved = engine().prefs().get_float(keys::PowerSecondsLeft);
  // A saved 12.5 resumes at 12.5; zero or less, as an ended countdown leaves behind, starts a full
  // 30.
  engine().context().get<BoostTimers>().power = saved > 0 ? saved : kPowerSeconds;
}

void TimerScript::update() {
  UiManager* ui = engine().find_behaviour<UiManager>();
  if (ui == nullptr) return;
  if (visible(ui->StatusCanvas) || visible(ui->StoreCanvas) || visible(ui->EquipmentCanvas)) return;  // paused
  float& timer = engine().context().get<BoostTimers>().power;
  if (timer >= 0) {
    timer -= static_cast<float>(engine().delta_time());
    engine().prefs().set_float(keys::PowerSecondsLeft, timer);
    set_text(uiText, rounded_whole(timer));
    return;
  }
  // Reached on the update after the timer falls below zero, for example 0.01 - 0.02 = -0.01. That
  // negative value stays stored, so the next start is a full one.
  set_text(uiText, "0");
  engine().destroy(ui->Power.get());
  set_active(ui->TimeCanvas, false);
  timer = 0;
}

}  // namespace game
