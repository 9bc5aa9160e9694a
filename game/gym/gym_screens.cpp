// The gym's screen moves: every button that switches gym screens, and the back key.
#include "game/gym/gym_screens.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/ui_manager.h"
#include "game/state/advert_calls.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/scene_paths.h"
#include "game/stations/machine_placement.h"
#include "game/stations/player_manager.h"

namespace game {

namespace {
using scene::set_active;
using scene_paths::kEquipmentList;
using scene_paths::kSelectionList;
using scene_paths::kStoreList;
// Where each list sits when its screen opens, in the list's local coordinates, so an earlier
// scroll is not carried over.
constexpr engine::Vec3 kStoreStart{6535.4f, 0, 0};
constexpr engine::Vec3 kEquipmentStart{6264, 0, 0};
constexpr engine::Vec3 kSelectionStart{-2.75f, -330, 0};
}  // namespace

// Lists are found by path, and a hidden object is not found that way, so the list's screen must be
// switched on before this is called. If the list isn't found, nothing moves.
void GymScreens::scroll(const char* list_path, engine::Vec3 position) {
  if (engine::SceneObject* list = ui_.engine().find(list_path)) list->set_local_position(position);
}

// Called before leaving the store, so that its pop-ups don't wait there for the next visit. If a
// payout is running and its CoinManager goes with the pop-up, CoinManager::on_destroy pays the
// rest.
void GymScreens::destroy_store_popups() {
  ui_.engine().destroy(ui_.dumblles2.get());
  ui_.engine().destroy(ui_.NoCoin.get());
}

void GymScreens::scroll_selection_list() { scroll(kSelectionList, kSelectionStart); }

// For moves straight from one overlay to another. These don't count towards an interstitial; only
// the Off closings and OnBack do.
void GymScreens::show_screen_over(engine::ObjectHandle hide, engine::ObjectHandle show) {
  set_active(hide, false);
  set_active(show, true);
}

void GymScreens::UiOnStatus() {
  set_active(ui_.StatusCanvas, true);
  ui_.click();
}

void GymScreens::UiOnStore() {
  set_active(ui_.StoreCanvas, true);
  scroll(kStoreList, kStoreStart);
  ui_.click();
}

void GymScreens::UiOnEquipment() {
  set_active(ui_.EquipmentCanvas, true);
  scroll(kEquipmentList, kEquipmentStart);
  ui_.click();
}

void GymScreens::StatusOnStore() {
  show_screen_over(ui_.StatusCanvas, ui_.StoreCanvas);
  // Comes after the store is shown, because a list on a hidden screen would not be found.
  scroll(kStoreList, kStoreStart);
  ui_.click();
}

void GymScreens::StatusOnEquipment() {
  show_screen_over(ui_.StatusCanvas, ui_.EquipmentCanvas);
  scroll(kEquipmentList, kEquipmentStart);
  ui_.click();
}

void GymScreens::StoreOnStatus() {
  destroy_store_popups();
  show_screen_over(ui_.StoreCanvas, ui_.StatusCanvas);
  ui_.click();
}

void GymScreens::StoreOnEquipment() {
  destroy_store_popups();
  show_screen_over(ui_.StoreCanvas, ui_.EquipmentCanvas);
  scroll(kEquipmentList, kEquipmentStart);
  ui_.click();
}

void GymScreens::EquipmentOnStatus() {
  show_screen_over(ui_.EquipmentCanvas, ui_.StatusCanvas);
  ui_.click();
}

void GymScreens::EquipmentOnStore() {
  show_screen_over(ui_.EquipmentCanvas, ui_.StoreCanvas);
  scroll(kStoreList, kStoreStart);
  ui_.click();
}

void GymScreens::OffStatus() {
  set_active(ui_.StatusCanvas, false);
  ui_.click();
  // Counted because this closes the overlay altogether; StatusOnStore and StatusOnEquipment, which
  // lead on to another one, don't count.
  count_interstitial();
}

void GymScreens::OffEquipment() {
  set_active(ui_.EquipmentCanvas, false);
  ui_.click();
  count_interstitial();
}

void GymScreens::OffStore() {
  destroy_store_popups();
  set_active(ui_.StoreCanvas, false);
  ui_.click();
  count_interstitial();
}

// Leaves the gym for scene 0, and counts as a closing like the three Off moves.
void GymScreens::OnBack() {
  count_interstitial();
  ui_.engine().load_scene(0);
  ui_.click();
}

// Every second counted closing asks for an interstitial; the count is saved.
// A count no play leaves (below zero, or at the limit) starts over, so the
// every-second rhythm goes on.
void GymScreens::count_interstitial() {
  engine::PreferenceStore& p = ui_.engine().prefs();
  const int saved = p.get_int(keys::InterstitialCount);
  // From a saved 0 the count becomes 1 and nothing shows; from 1 it becomes 2 and an interstitial
  // is asked for. A saved -5 or the largest int gives 1, which also keeps the addition from
  // overflowing.
  const int count = saved >= 0 && saved < std::numeric_limits<int>::max() ? saved + 1 : 1;
  p.set_int(keys::InterstitialCount, count);
  if (count % 2 == 0) {
    ui_.engine().log().debug("ads");
    show_interstitial(ui_.engine());
  }
}

// The back key makes the move of the screen on top; nothing while a done
// screen is up.
void GymScreens::answer_back_key() {
  // Acts on the key's release, so holding it down doesn't step through several screens.
  if (!ui_.engine().input().back_released()) return;
  using scene::visible;
  const UiManager& u = ui_;
  const bool done = visible(u.workoutDoneCanvas) || visible(u.characterDoneCanvas);
  const bool overlay = visible(u.StatusCanvas) || visible(u.EquipmentCanvas) || visible(u.StoreCanvas);
  // The order of the tests decides which screen counts as on top. With the store open over the
  // biking screen, overlay is true, so both station tests fail and OffStore runs; the next press
  // finds no overlay and leaves the station. The selection list comes last, and from there the key
  // leaves the gym.
  if (visible(u.UiCanvas) && !overlay && !visible(u.SelectionCanvas) && !done) OnGamingBack();
  else if ((visible(u.PlayerCanvas) || visible(u.CyclePlayerCanvas) || visible(u.PullDownMachineCanvas)) && !overlay && !done)
    OnGamingBack();
  else if (visible(u.StatusCanvas) && !done) OffStatus();
  else if (visible(u.EquipmentCanvas) && !done) OffEquipment();
  else if (visible(u.StoreCanvas) && !done) OffStore();
  else if (visible(u.SelectionCanvas) && !done) OnBack();
}

// Goes from a station's screen back to the selection list. The table ties each station to its
// screen, and the first one found shown is the only one closed.
void GymScreens::OnGamingBack() {
  const std::array<std::pair<Station, engine::ObjectHandle*>, 4> stations = {
      std::pair{Station::biking, &ui_.UiCanvas}, {Station::dumbbell, &ui_.PlayerCanvas},
      {Station::walking, &ui_.CyclePlayerCanvas}, {Station::pulldown, &ui_.PullDownMachineCanvas}};
  for (const auto& [station, screen] : stations) {
    if (!*screen || !(*screen)->shown()) continue;
    (*screen)->set_active(false);
    set_active(ui_.SelectionCanvas, true);
    scroll(kSelectionList, kSelectionStart);
    // Leaving the dumbbell station also puts its player back in the rest pose, if there is a
    // player.
    if (station == Station::dumbbell && ui_.PlayerInstance != nullptr) ui_.PlayerInstance->rest_pose();
    break;
  }
  ui_.click();
}

// Opens the biking station, whose screen is UiCanvas.
void GymScreens::OnCycleCharacter() {
  set_active(ui_.SelectionCanvas, false);
  set_active(ui_.UiCanvas, true);
  ui_.click();
}

// Opens the dumbbell station. UiCanvas is hidden too, because two station screens shown together
// close each other's exercise gates in KeptGymParts::resolve.
void GymScreens::UiOnPlayerCharacter() {
  set_active(ui_.UiCanvas, false);
  set_active(ui_.SelectionCanvas, false);
  set_active(ui_.PlayerCanvas, true);
  ui_.click();
}

// Opens the walking station, not the biking one: CyclePlayerCanvas is the walking screen in
// OnGamingBack's table. Its manager object is switched on along with the screen, and the treadmill
// is placed after both.
void GymScreens::UiOnCycleCharacter() {
  set_active(ui_.UiCanvas, false);
  set_active(ui_.SelectionCanvas, false);
  set_active(ui_.CyclePlayerCanvas, true);
  set_active(ui_.RunningCycleManager, true);
  place_treadmill(ui_.engine());
  ui_.click();
}

// Opens the pull-down station in the same way: biking screen and selection list off, its own
// screen and manager on, then the machine placed.
void GymScreens::ONPull() {
  set_active(ui_.UiCanvas, false);
  set_active(ui_.PullDownMachineCanvas, true);
  set_active(ui_.SelectionCanvas, false);
  set_active(ui_.PullDownMachineManager, true);
  ui_.click();
  place_pull_down_machine(ui_.engine());
}

}  // namespace game
