// The gym's heads-up display, set every frame.
#include "game/gym/gym_hud.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/gym_parts.h"
#include "game/gym/status_upgrades.h"
#include "game/gym/ui_manager.h"
#include "game/state/boost_timers.h"
#include "game/state/money_text.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"

namespace game {

using namespace scene;

// The double-money timer picks one of two looks: above 0 the indicator shows with the seconds
// left, otherwise the offer shows and the countdown reads 0 Sec. Offer and indicator are never
// both switched on here.
void GymHud::show_money_and_offer() {
  const float timer = ui_.engine().context().get<BoostTimers>().double_money;
  // Both pointers are taken before either object is switched, because a switch can make the next
  // get work the parts out again.
  engine::SceneObject* offer = parts_.get().offer;
  engine::SceneObject* indicator = parts_.get().indicator;
  if (timer > 0) {
    set_text(parts_.get().countdown, rounded_whole(timer) + " Sec");
    if (offer != nullptr) offer->set_active(false);
    if (indicator != nullptr) indicator->set_active(true);
  } else {
    set_text(parts_.get().countdown, "0 Sec");
    if (offer != nullptr) offer->set_active(true);
    if (indicator != nullptr) indicator->set_active(false);
  }
  // Asked again: switching the offer may have changed the scene.
  const GymParts& g = parts_.get();
  // One text goes to both labels, so the gym and the store show the same amount.
  const std::string_view money = money_text_view(ui_.engine().prefs().get_float(keys::Money));
  set_text(g.money_ui, money);
  set_text(g.money_store, money);
  // The slot is switched off every frame in which no NoCoin pop-up exists.
  if (!ui_.NoCoin)
    if (engine::SceneObject* slot = g.store_slot) slot->set_active(false);
}

void GymHud::show_stamina_and_bars() {
  const engine::PreferenceStore& p = ui_.engine().prefs();
  const GymParts& g = parts_.get();
  set_number(g.stamina_points, p.get_int(keys::StaminaPoint));
  // The biking fill is set on two bars, the biking screen's and the status screen's, so both
  // follow one saved value.
  for (const auto& [bar, key] : g.level_bars) set_fill(bar, p.get_float(*key));
}

void GymHud::show_level_numbers() {
  const engine::PreferenceStore& p = ui_.engine().prefs();
  for (const auto& [label, key] : parts_.get().level_numbers) set_number(label, p.get_int(*key));
}

void GymHud::show_upgrades() {
  const engine::PreferenceStore& p = ui_.engine().prefs();
  for (const auto& [label, key] : parts_.get().upgrade_numbers) set_number(label, p.get_int(*key));
  // The buttons are updated only while the status screen is visible, whereas the numbers above are
  // set every time. can_upgrade is asked again each time, so a button follows the saved values
  // while the screen is open.
  if (visible(ui_.StatusCanvas)) {
    set_interactable({&ui_.CycleUpgradeBtn}, can_upgrade(p, UpgradeLine::biking));
    set_interactable({&ui_.RunningCycleUpgradeBtn}, can_upgrade(p, UpgradeLine::walking));
  }
}

}  // namespace game
