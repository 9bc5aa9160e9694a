/*
 * Puts a station's machine into its slot: the default one while the bought marker is empty, else
 * the equipped one, whose name is then recorded. The search for an existing copy under the slot's
 * parent comes first, so opening the screen again adds no second copy of the same machine.
 */
#include "game/stations/machine_placement.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

// The parent is looked up before anything is created, so a missing parent leaves no stray copy
// behind.
engine::SceneObject* place_machine(engine::Engine& engine, const std::string& template_name, const MachineSlot& slot) {
  engine::SceneObject* parent = engine.require(slot.parent_path);
  if (parent == nullptr) return nullptr;
  engine::SceneObject* copy = engine.instantiate(template_name, parent);
  if (copy == nullptr) return nullptr;
  copy->set_local_scale({1, 1, 0});
  copy->set_local_position(slot.position);
  return copy;
}

namespace {

// Places the default machine while nothing was bought, else the equipped one.
void place_station_machine(engine::Engine& engine, const engine::PrefKey& marker, const char* default_template,
                           const engine::PrefKey& equipped_key, const engine::PrefKey& placed_key,
                           const MachineSlot& slot) {
  engine::PreferenceStore& prefs = engine.prefs();
  const std::string parent = slot.parent_path;
  if (prefs.get_string(marker).empty()) {
    if (engine.find(parent + "/" + default_template + "(Clone)") == nullptr) place_machine(engine, default_template, slot);
    return;
  }
  // With RunningCycle2 equipped, the path checked is the parent's, then "/RunningCycle2(Clone)".
  const std::string equipped = prefs.get_string(equipped_key);
  if (engine.find(parent + "/" + equipped + "(Clone)") != nullptr) return;
  place_machine(engine, equipped, slot);
  // The default machine is not recorded, since its branch returns earlier.
  prefs.set_string(placed_key, equipped);
}

}  // namespace

void place_treadmill(engine::Engine& engine) {
  place_station_machine(engine, keys::TreadmillBought, "RunningCycle1", keys::TreadmillInUse, keys::PlacedTreadmill,
                        kTreadmillSlot);
}

void place_pull_down_machine(engine::Engine& engine) {
  place_station_machine(engine, keys::PullDownMachineBought, "PullDownMachine1", keys::PullDownMachineInUse, keys::PlacedPullDownMachine,
                        kPullDownSlot);
}

}  // namespace game
