// UiManager's parts: the screens' state and the heads-up objects, worked out
// once per change of the scene's structure.
#include "engine/core/engine.h"
#include "game/gym/ui_manager.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"

namespace game {

using scene::child;
using scene::visible;

// True while at least one of these six canvases is visible. resolve_gym_parts asks once per pass
// and, on true, closes the gate of every station.
bool UiManager::gate_closed_by_overlay() const {
  return visible(StatusCanvas) || visible(StoreCanvas) || visible(EquipmentCanvas) || visible(SelectionCanvas) ||
         visible(workoutDoneCanvas) || visible(characterDoneCanvas);
}

// Fills gym_parts_ in one pass from the scene as it stands. The object pointers kept there are raw
// ones taken out of handles, so they are good only until the structure changes and this runs
// again.
void UiManager::resolve_gym_parts() const {
  GymParts& g = gym_parts_;
  for (Station station : kAllStations) {
    // A station without a screen counts as not shown, so it holds no other station's gate shut.
    const engine::SceneObject* screen = station_screen(station);
    g.shown[static_cast<std::size_t>(station)] = screen != nullptr && screen->shown();
  }
  // A station's exercise waits while an overlay or another station's screen is up.
  const bool overlay = gate_closed_by_overlay();
  // This needs the whole shown array, so the loop above must have finished first. With only the
  // biking screen up, biking's gate is open and the others are shut; with two screens up every
  // gate is shut; with none up, and no overlay, all are open.
  for (Station own : kAllStations) {
    bool open = !overlay;
    for (Station other : kAllStations)
      if (open && other != own && g.shown[static_cast<std::size_t>(other)]) open = false;
    g.gate_open[static_cast<std::size_t>(own)] = open;
  }
  engine::SceneObject* offers = child(child(DoubleCoinCanvas.get(), 0), 0);
  g.offer = child(offers, 0);
  g.indicator = child(offers, 1);
  g.indicator_shown = g.indicator != nullptr && g.indicator->shown();
  g.time_screen_shown = visible(TimeCanvas);
  g.store_slot = child(child(StoreCanvas.get(), 1), 7);
  g.stamina_points = StaminaPoint.get();
  g.countdown = uiText.get();
  g.money_ui = MoneyUiScore.get();
  g.money_store = MoneyStoreScore.get();
  // Biking's fill feeds two bars, so LevelProcess and LevelProcessStatus1 show the same value;
  // level_numbers pairs the biking level in the same way.
  g.level_bars = {{{LevelProcess.get(), &keys::BikingFill},
                   {LevelProcessStatus1.get(), &keys::BikingFill},
                   {LevelProcessStatus2.get(), &keys::DumbbellFill},
                   {LevelProcessStatus3.get(), &keys::WalkingFill},
                   {LevelProcessStatus4.get(), &keys::PullDownFill}}};
  g.level_numbers = {{{leveltextUi.get(), &keys::BikingLevel},
                      {leveltextStatus1.get(), &keys::BikingLevel},
                      {leveltextStatus2.get(), &keys::DumbbellLevel},
                      {leveltextStatus3.get(), &keys::WalkingLevel},
                      {leveltextStatus4.get(), &keys::PullDownLevel}}};
  g.upgrade_numbers = {{{CycleOnStatus.get(), &keys::BikingUpgradeLevel},
                        {CycleOnStatus1.get(), &keys::BikingUpgradeCost},
                        {RunningCycleOnStatus.get(), &keys::WalkingUpgradeLevel},
                        {RunningCycleOnStatus1.get(), &keys::WalkingUpgradeCost}}};
  // Records which structure the pointers above belong to; once the engine's revision moves past
  // it, they may be stale.
  parts_revision_ = engine().structure_revision();
}

}  // namespace game
