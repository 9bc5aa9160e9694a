// The gym's parts: the screens' state and the heads-up objects, worked out
// once per change of the scene's structure.
#include "game/gym/gym_parts.h"

#include "engine/core/engine.h"
#include "game/gym/ui_manager.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"

namespace game {

using scene::child;
using scene::visible;

// Works the parts out again only if the structure revision has moved. The reference is to the same
// member each time, rewritten in place, so pointers copied from it should not be kept across a
// change of structure.
const GymParts& KeptGymParts::get() const {
  if (ui_.engine().structure_revision() != revision_) resolve();
  return parts_;
}

// While one of these six screens is visible, no station may exercise.
bool KeptGymParts::gate_closed_by_overlay() const {
  const UiManager& u = ui_;
  return visible(u.StatusCanvas) || visible(u.StoreCanvas) || visible(u.EquipmentCanvas) || visible(u.SelectionCanvas) ||
         visible(u.workoutDoneCanvas) || visible(u.characterDoneCanvas);
}

void KeptGymParts::resolve() const {
  const UiManager& u = ui_;
  GymParts& g = parts_;
  // Every station's shown state must be filled in before the gates, since each gate reads the
  // other three.
  for (Station station : kAllStations) {
    const engine::SceneObject* screen = u.station_screen(station);
    g.shown[static_cast<std::size_t>(station)] = screen != nullptr && screen->shown();
  }
  // A station's exercise waits while an overlay or another station's screen is up.
  const bool overlay = gate_closed_by_overlay();
  // With only the biking screen up and no overlay, biking's gate is open and the other three are
  // closed. With no station screen up all four are open; with two up all four are closed, as each
  // of the two blocks the other.
  for (Station own : kAllStations) {
    bool open = !overlay;
    for (Station other : kAllStations)
      if (open && other != own && g.shown[static_cast<std::size_t>(other)]) open = false;
    g.gate_open[static_cast<std::size_t>(own)] = open;
  }
  // Offer and indicator are found by position: children 0 and 1 of the first child of
  // DoubleCoinCanvas's first child. Reordering those objects in the scene would make the display
  // switch the wrong ones.
  engine::SceneObject* offers = child(child(u.DoubleCoinCanvas.get(), 0), 0);
  g.offer = child(offers, 0);
  g.indicator = child(offers, 1);
  g.indicator_shown = g.indicator != nullptr && g.indicator->shown();
  g.time_screen_shown = visible(u.TimeCanvas);
  // Also found by position: child 7 of the store screen's child 1.
  g.store_slot = child(child(u.StoreCanvas.get(), 1), 7);
  g.stamina_points = u.StaminaPoint.get();
  g.countdown = u.uiText.get();
  g.money_ui = u.MoneyUiScore.get();
  g.money_store = u.MoneyStoreScore.get();
  g.level_bars = {{{u.LevelProcess.get(), &keys::BikingFill},
                   {u.LevelProcessStatus1.get(), &keys::BikingFill},
                   {u.LevelProcessStatus2.get(), &keys::DumbbellFill},
                   {u.LevelProcessStatus3.get(), &keys::WalkingFill},
                   {u.LevelProcessStatus4.get(), &keys::PullDownFill}}};
  g.level_numbers = {{{u.leveltextUi.get(), &keys::BikingLevel},
                      {u.leveltextStatus1.get(), &keys::BikingLevel},
                      {u.leveltextStatus2.get(), &keys::DumbbellLevel},
                      {u.leveltextStatus3.get(), &keys::WalkingLevel},
                      {u.leveltextStatus4.get(), &keys::PullDownLevel}}};
  g.upgrade_numbers = {{{u.CycleOnStatus.get(), &keys::BikingUpgradeLevel},
                        {u.CycleOnStatus1.get(), &keys::BikingUpgradeCost},
                        {u.RunningCycleOnStatus.get(), &keys::WalkingUpgradeLevel},
                        {u.RunningCycleOnStatus1.get(), &keys::WalkingUpgradeCost}}};
  // Marks the parts as matching this structure; without it every get would work all of them out
  // again.
  revision_ = u.engine().structure_revision();
}

}  // namespace game
