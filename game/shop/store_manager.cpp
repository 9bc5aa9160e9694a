/*
 * Carries out the purchase that a store tap prepared. GetCycle reads the kind, item and price from
 * the preferences, refuses with the not-enough pop-up if the money is short, and otherwise equips,
 * charges, marks the item owned and celebrates, in that order. Machines and dumbbells go through
 * the machine_switch functions, which bring their station into view, so the celebration plays on
 * the screen now showing. Cycle carries the placed machine from the switch to celebrate.
 */
#include "game/shop/store_manager.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/gym/ui_manager.h"
#include "game/shop/machine_switch.h"
#include "game/shop/store_category.h"
#include "game/stations/station.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"
#include "game/state/object_helpers.h"
#include "game/state/template_names.h"

namespace game {

using namespace scene;

void StoreManager::describe(engine::TypeBuilder<StoreManager>& t) {
  t.object("Cycle", &StoreManager::Cycle).method("GetCycle", &StoreManager::GetCycle);
}

void StoreManager::not_enough_money(UiManager& ui, bool bike) {
  engine().destroy(ui.dumblles2.get());
  engine::SceneObject* popup = engine().instantiate(templates::NoEnoughCoin, ui.StoreCanvas.get());
  if (popup != nullptr) {
    popup->set_local_scale({1, 1, 0});
    // Kept so that open_popup can remove this pop-up at the next store tap.
    ui.NoCoin = popup->handle();
    // For a bike the template's size stays; other kinds take the picture's size when the content
    // can give it.
    if (!bike && popup->image() != nullptr)
      if (auto size = engine().content().picture_size(popup->image()->picture)) popup->set_size(*size);
  }
  if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
}

// The station now shown says the new item is the player's: the machine
// bought (or the new dumbbells) pops in under a sparkle. A power item is
// used later, from the gear screen, so it has its moment there.
void StoreManager::celebrate(UiManager& ui, StoreCategory category) {
  switch (category) {
    case StoreCategory::bike:
      ui.celebrate_purchase({Cycle.get()}, constants_of(Station::biking).no_stamina_parent);
      break;
    case StoreCategory::dumbbell:
      ui.celebrate_purchase({ui.Dumbells.get(), ui.Dumbells1.get()}, constants_of(Station::dumbbell).no_stamina_parent);
      break;
    case StoreCategory::treadmill:
      ui.celebrate_purchase({Cycle.get()}, constants_of(Station::walking).no_stamina_parent);
      break;
    case StoreCategory::pull_down:
      ui.celebrate_purchase({Cycle.get()}, constants_of(Station::pulldown).no_stamina_parent);
      break;
    case StoreCategory::power: break;
  }
}

void StoreManager::GetCycle() {
  engine::PreferenceStore& p = engine().prefs();
  UiManager* ui = engine().find_behaviour<UiManager>();
  const std::optional<StoreCategory> category = category_of_tag(p.get_string(keys::KindInStore));
  // A stored kind that matches no category ends here, before any money is taken.
  if (ui == nullptr || !category) return;
  const int price = p.get_int(keys::PriceInStore);
  // Checked before any key is written, so a refusal leaves the equipment, the ownership marks and
  // the money unchanged.
  if (!can_afford(p.get_float(keys::Money), price)) {
    not_enough_money(*ui, *category == StoreCategory::bike);
    return;
  }
  std::string owned_key;
  switch (*category) {
    case StoreCategory::bike:
      p.set_string(keys::BikeInUse, p.get_string(keys::BikeInStore));
      p.set_string(keys::BikeBought, "xyzz");
      if (engine::SceneObject* bike = switch_bike(engine(), *ui, p.get_string(keys::BikeInUse))) Cycle = bike->handle();
      owned_key = p.get_string(keys::BikeInUse);
      break;
    case StoreCategory::dumbbell:
      switch_dumbbells(engine(), *ui, p.get_int(keys::DumbbellInStore));
      // Dumbbells are owned under their number as text: index 4 gives the key "4", the name that
      // the store item and the gear slot look up. switch_dumbbells has just written the value read
      // here.
      owned_key = std::to_string(p.get_int(keys::DumbbellPicture));
      break;
    case StoreCategory::treadmill:
      p.set_string(keys::TreadmillInUse, p.get_string(keys::TreadmillInStore));
      p.set_string(keys::TreadmillBought, "xyzzz");
      if (engine::SceneObject* machine = switch_treadmill(engine(), *ui, p.get_string(keys::TreadmillInUse)))
        Cycle = machine->handle();
      owned_key = p.get_string(keys::TreadmillInUse);
      break;
    case StoreCategory::pull_down:
      p.set_string(keys::PullDownMachineInUse, p.get_string(keys::PullDownMachineInStore));
      p.set_string(keys::PullDownMachineBought, "xyzzzz");
      // True clears the pulling controllers, which a tap on the gear screen leaves alone.
      if (engine::SceneObject* machine = switch_pull_down_machine(engine(), *ui, p.get_string(keys::PullDownMachineInUse), true))
        Cycle = machine->handle();
      owned_key = p.get_string(keys::PullDownMachineInUse);
      break;
    // A power item is paid for and marked owned, but nothing is equipped and no station comes up.
    case StoreCategory::power: owned_key = p.get_string(keys::PowerItemInStore); break;
  }
  set_active(ui->StoreCanvas, false);
  spend_money(engine(), static_cast<float>(price));
  engine().destroy(ui->dumblles2.get());
  // SelfManager::tap and EquipmentManager::update test for this text, so from here on both screens
  // treat the item as owned. An empty name is skipped, as it would mark no item.
  if (!owned_key.empty()) p.set_string(owned_key, kOwned);
  if (SoundManager* sound = sound_player(engine())) sound->OnGetItem();
  celebrate(*ui, *category);
}

}  // namespace game
