/*
 * Swaps the equipment at a station for the store and the gear screen. Each machine switch takes
 * the same path: bring the station's screen up, remove the old copies, place the new one, then
 * write two keys. The placed key names the copy to remove next time, and the in-use key names the
 * item marked as equipped. Dumbbells have no copy to place, so their switch stores a number and
 * changes two pictures instead. The machine switches return what place_machine gave, for the store
 * to keep.
 */
#include "game/shop/machine_switch.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/ui_manager.h"
#include "game/stations/machine_placement.h"
#include "game/state/pref_keys.h"
#include "game/stations/cycle_running_manager.h"
#include "game/state/object_helpers.h"
#include "game/state/scene_paths.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game {

using namespace scene;

namespace {

// The copy named after `placed_key`'s machine, and the station's default copy.
void remove_copies(engine::Engine& engine, const char* default_path, const engine::PrefKey& placed_key) {
  // The placed key must still hold the old name here, so the switches call this before writing the
  // new one. With "RunningCycle2" stored, the object looked for is "RunningCycle2(Clone)"; with an
  // empty key, the default copy alone is removed.
  engine.destroy(engine.find(default_path));
  const std::string placed = engine.prefs().get_string(placed_key);
  if (!placed.empty()) engine.destroy(engine.find(placed + "(Clone)"));
}

// Machine numbers start at 1 and picture lists at 0, so "RunningCycle3" asks for picture 2; a name
// without a number leaves the picture as it is.
void show_numbered(engine::Engine& engine, const engine::ObjectHandle& image, const std::vector<std::string>& pictures,
                   std::optional<int> n) {
  if (n) show_picture(engine, image.get(), pictures, *n - 1, true);
}

}  // namespace

std::optional<int> machine_number(std::string_view name, std::string_view word) {
  if (name.substr(0, word.size()) != word) return std::nullopt;
  const std::string_view digits = name.substr(word.size());
  int n = 0;
  // from_chars stops at the first character that is not part of the number, so the end check
  // refuses "RunningCycle3x", and the error code refuses a number too large for int.
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return n;
}

void show_station(UiManager& ui, Station station) {
  for (Station s : kAllStations)
    if (s != station) set_active(ui.station_screen(s), false);
  set_active(ui.station_screen(station), true);
  switch (station) {
    case Station::biking: break;
    case Station::dumbbell: set_active(ui.PlayerManager, true); break;
    case Station::walking: set_active(ui.RunningCycleManager, true); break;
    case Station::pulldown: set_active(ui.PullDownMachineManager, true); break;
  }
}

engine::SceneObject* switch_bike(engine::Engine& engine, UiManager& ui, const std::string& name) {
  engine::PreferenceStore& prefs = engine.prefs();
  show_station(ui, Station::biking);
  // The exercise step gives the controller back at the next touch.
  if (ui.Character && ui.Character->animator() != nullptr) ui.Character->animator()->clear_controller();
  remove_copies(engine, scene_paths::kFirstBikeCopy, keys::PlacedBike);
  engine::SceneObject* bike = place_machine(engine, name, kBikeSlot);
  prefs.set_string(keys::PlacedBike, name);
  prefs.set_string(keys::BikeInUse, name);
  // A new bike pedals at speed 1; the stored "speed" is left for the next upgrade.
  set_animation_speed(ui.Character.get(), 1);
  set_animation_speed(bike, 1);
  return bike;
}

void switch_dumbbells(engine::Engine& engine, UiManager& ui, int index) {
  // The index is used as it stands, without the minus one that machine numbers get, and
  // item_in_use compares this same value with a slot's name.
  engine.prefs().set_int(keys::DumbbellPicture, index);
  show_picture(engine, ui.Dumbells.get(), ui.DumbellsSprites, index, true);
  show_picture(engine, ui.Dumbells1.get(), ui.DumbellsSprites, index, true);
  show_station(ui, Station::dumbbell);
}

engine::SceneObject* switch_treadmill(engine::Engine& engine, UiManager& ui, const std::string& name) {
  engine::PreferenceStore& prefs = engine.prefs();
  show_station(ui, Station::walking);
  remove_copies(engine, scene_paths::kFirstTreadmillCopy, keys::PlacedTreadmill);
  // A missing manager or behaviour skips the handle picture, but the machine is still placed and
  // recorded.
  if (auto* walking = ui.RunningCycleManager ? ui.RunningCycleManager->behaviour<CycleRunningManager>() : nullptr)
    show_numbered(engine, walking->CycleHendel, walking->CycleHendelSprites, machine_number(name, kTreadmillWord));
  engine::SceneObject* machine = place_machine(engine, name, kTreadmillSlot);
  set_active(ui.StoreCanvas, false);
  prefs.set_string(keys::PlacedTreadmill, name);
  prefs.set_string(keys::TreadmillInUse, name);
  return machine;
}

engine::SceneObject* switch_pull_down_machine(engine::Engine& engine, UiManager& ui, const std::string& name,
                                              bool reset_animations) {
  engine::PreferenceStore& prefs = engine.prefs();
  show_station(ui, Station::pulldown);
  auto* pulling = ui.PullDownMachineManager ? ui.PullDownMachineManager->behaviour<PullDownMachineManager>() : nullptr;
  if (pulling != nullptr && reset_animations) {
    // The controller is cleared on the handle's parent, not on the handle itself; parts that are
    // absent or have no animator are skipped.
    engine::SceneObject* handle_parent = pulling->PullDownHendel ? pulling->PullDownHendel->parent() : nullptr;
    for (engine::SceneObject* part : {handle_parent, pulling->BlackWaight.get(), pulling->PullDownPlayer.get()})
      if (part != nullptr && part->animator() != nullptr) part->animator()->clear_controller();
  }
  remove_copies(engine, scene_paths::kFirstPullDownMachineCopy, keys::PlacedPullDownMachine);
  if (pulling != nullptr) {
    // One number picks both pictures, so they match the machine: "PullDownMachine2" asks for
    // picture 1 of each list.
    const std::optional<int> n = machine_number(name, kPullDownWord);
    show_numbered(engine, pulling->PullDownHendel, pulling->PullDownHendelSprites, n);
    show_numbered(engine, pulling->PullDownSit, pulling->PullDownSitSprites, n);
  }
  engine::SceneObject* machine = place_machine(engine, name, kPullDownSlot);
  set_active(ui.StoreCanvas, false);
  prefs.set_string(keys::PlacedPullDownMachine, name);
  prefs.set_string(keys::PullDownMachineInUse, name);
  return machine;
}

}  // namespace game
