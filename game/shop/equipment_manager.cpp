/*
 * Runs the gear slots: each frame it settles what a slot shows, and a tap hands the item to the
 * station switches or starts a power. The slot's object name serves as the ownership key, the
 * machine to place and, for dumbbells, the number to parse. Taps go through usable_slot, which
 * relies on the picture's enabled flag, so a picture that starts disabled needs update to enable
 * it before a tap has effect.
 */
#include "game/shop/equipment_manager.h"

#include <string_view>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/gym/ui_manager.h"
#include "game/state/boost_timers.h"
#include "game/shop/item_in_use.h"
#include "game/shop/machine_switch.h"
#include "game/shop/store_category.h"
#include "game/state/pref_keys.h"
#include "game/state/object_helpers.h"
#include "game/state/scene_paths.h"
#include "game/state/template_names.h"

namespace game {

using namespace scene;

namespace {
constexpr const char* kNoticeParent = scene_paths::kEquipmentArea;
constexpr const char* kNotice = scene_paths::kEquipmentNotPowerNotice;
constexpr const char* kSpent = "NotAvailable";
constexpr std::string_view kInUseMark = "InUse";
}  // namespace

void EquipmentManager::describe(engine::TypeBuilder<EquipmentManager>& t) {
  t.method("OnClickItem", &EquipmentManager::OnClickItem)
      .method("OnClickItemDumbells", &EquipmentManager::OnClickItemDumbells)
      .method("OnClickItemRunningCycle", &EquipmentManager::OnClickItemRunningCycle)
      .method("OnClickItemPullDownMachine", &EquipmentManager::OnClickItemPullDownMachine)
      .method("OnClickItemPower", &EquipmentManager::OnClickItemPower);
}

void EquipmentManager::update() {
  // Ownership turns the picture on, but losing it does not turn it off here, which is why
  // OnClickItemPower disables the image itself.
  if (object().image() != nullptr && engine().prefs().get_string(object().name()) == kOwned) object().image()->enabled = true;
  show_in_use_mark();
}

// The slot's cell carries an "IN USE" mark beside the slot; it shows on the
// item in use, so each page says which of its items the station has now.
void EquipmentManager::show_in_use_mark() {
  engine::SceneObject* cell = object().parent();
  if (cell == nullptr) return;
  // Set on or off each frame, so equipping another item clears this slot's mark without a message
  // between slots.
  for (std::size_t i = 0; i < cell->child_count(); ++i)
    if (engine::SceneObject* mark = cell->child(i); mark->name() == kInUseMark)
      set_active(mark, item_in_use(engine(), object().name()));
}

UiManager* EquipmentManager::usable_slot() {
  if (object().image() == nullptr || !object().image()->enabled) return nullptr;
  return engine().find_behaviour<UiManager>();
}

void EquipmentManager::click() {
  if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
}

void EquipmentManager::OnClickItem() {
  UiManager* ui = usable_slot();
  if (ui == nullptr) return;
  set_active(ui->EquipmentCanvas, false);
  switch_bike(engine(), *ui, object().name());
  click();
}

void EquipmentManager::OnClickItemDumbells() {
  UiManager* ui = usable_slot();
  // An object named "3" gives index 3; a name that is no whole number ends the tap with nothing
  // changed.
  const std::optional<int> index = parse_count(object().name());
  if (ui == nullptr || !index) return;
  set_active(ui->EquipmentCanvas, false);
  switch_dumbbells(engine(), *ui, *index);
  click();
}

void EquipmentManager::OnClickItemRunningCycle() {
  UiManager* ui = usable_slot();
  if (ui == nullptr) return;
  set_active(ui->EquipmentCanvas, false);
  switch_treadmill(engine(), *ui, object().name());
  click();
}

void EquipmentManager::OnClickItemPullDownMachine() {
  UiManager* ui = usable_slot();
  if (ui == nullptr) return;
  set_active(ui->EquipmentCanvas, false);
  // False leaves the pulling controllers in place; a purchase passes true.
  switch_pull_down_machine(engine(), *ui, object().name(), false);
  click();
}

void EquipmentManager::OnClickItemPower() {
  UiManager* ui = usable_slot();
  if (ui == nullptr) return;
  if (visible(ui->TimeCanvas)) {
    // One power at a time: a notice (one, however fast the taps) and the item stays owned.
    if (engine().find(kNotice) != nullptr) return;
    if (engine::SceneObject* notice = engine().instantiate(templates::NotPower, engine().require(kNoticeParent))) {
      notice->set_local_scale({1, 1, 1});
      engine().destroy_after(notice->handle(), 1.0);
    }
    if (SoundManager* sound = sound_player(engine())) sound->OnNoInternet();
    return;
  }
  click();
  engine::SceneObject* copy = ui->show_power(object().name());  // the countdown starts
  set_active(ui->EquipmentCanvas, false);
  // If the shared power countdown is not above zero after the start, the copy is destroyed at
  // once; the negated test also covers NaN.
  if (!(engine().context().get<BoostTimers>().power > 0)) engine().destroy(copy);
  // Replaces the owned text, so update no longer enables the picture and the store offers the item
  // for sale again.
  engine().prefs().set_string(object().name(), kSpent);
  object().image()->enabled = false;
  // item_in_use compares a slot's name with this one while the countdown runs.
  engine().prefs().set_string(keys::LastPowerItem, object().name());
}

}  // namespace game
