// UiManager's screen moves: every button that switches gym screens.
#include <limits>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/status_upgrades.h"
#include "game/gym/ui_manager.h"
#include "game/state/advert_calls.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/stations/machine_placement.h"
#include "game/stations/player_manager.h"

namespace game {

namespace {
using scene::set_active;
// These paths must match the object names in the scene: scroll passes over a list it cannot find
// without any message.
constexpr const char* kStoreList = "StoreCanvas/SafeArea/Scrollsnap/Container";
constexpr const char* kEquipmentList = "EquipmentCanvas/SafeArea/Scrollsnap/Container";
constexpr const char* kSelectionList = "SelectionCanvas/SafeArea/Scrollsnap/Container";
// Each opening of a list puts it back at its start position, so the place where the player last
// left it is not kept.
constexpr engine::Vec3 kStoreStart{6535.4f, 0, 0};
constexpr engine::Vec3 kEquipmentStart{6264, 0, 0};
constexpr engine::Vec3 kSelectionStart{-2.75f, -330, 0};
}  // namespace

void UiManager::scroll(const char* list_path, engine::Vec3 position) {
  if (engine::SceneObject* list = engine().find(list_path)) list->set_local_position(position);
}

// Runs on each way out of the store (StoreOnStatus, StoreOnEquipment and OffStore). The pop-ups
// are destroyed, not hidden, so they do not come back with the canvas.
void UiManager::destroy_store_popups() {
  engine().destroy(dumblles2.get());
  engine().destroy(NoCoin.get());
}

// Swaps two screens directly. The moves built on it do not call count_interstitial; the Off
// methods and OnBack do.
void UiManager::show_screen_over(engine::ObjectHandle hide, engine::ObjectHandle show) {
  set_active(hide, false);
  set_active(show, true);
}

void UiManager::UiOnStatus() {
  set_active(StatusCanvas, true);
  click();
}

void UiManager::UiOnStore() {
  set_active(StoreCanvas, true);
  scroll(kStoreList, kStoreStart);
  click();
}

void UiManager::UiOnEquipment() {
  set_active(EquipmentCanvas, true);
  scroll(kEquipmentList, kEquipmentStart);
  click();
}

void UiManager::StatusOnStore() {
  show_screen_over(StatusCanvas, StoreCanvas);
  scroll(kStoreList, kStoreStart);
  click();
}

void UiManager::StatusOnEquipment() {
  show_screen_over(StatusCanvas, EquipmentCanvas);
  scroll(kEquipmentList, kEquipmentStart);
  click();
}

// The pop-ups go before the swap, while the store is still the screen on show.
void UiManager::StoreOnStatus() {
  destroy_store_popups();
  show_screen_over(StoreCanvas, StatusCanvas);
  click();
}

void UiManager::StoreOnEquipment() {
  destroy_store_popups();
  show_screen_over(StoreCanvas, EquipmentCanvas);
  scroll(kEquipmentList, kEquipmentStart);
  click();
}

void UiManager::EquipmentOnStatus() {
  show_screen_over(EquipmentCanvas, StatusCanvas);
  click();
}

void UiManager::EquipmentOnStore() {
  show_screen_over(EquipmentCanvas, StoreCanvas);
  scroll(kStoreList, kStoreStart);
  click();
}

// Closing a screen back to the gym counts towards the next interstitial, unlike a move from this
// screen to the store or the equipment.
void UiManager::OffStatus() {
  set_active(StatusCanvas, false);
  click();
  count_interstitial();
}

void UiManager::OffEquipment() {
  set_active(EquipmentCanvas, false);
  click();
  count_interstitial();
}

void UiManager::OffStore() {
  destroy_store_popups();
  set_active(StoreCanvas, false);
  click();
  count_interstitial();
}

// Leaving counts like closing a screen, and the new count is written to the preferences before
// scene 0 is asked for.
void UiManager::OnBack() {
  count_interstitial();
  engine().load_scene(0);
  click();
}

// Every second counted closing asks for an interstitial; the count is saved.
// A count no play leaves (below zero, or at the limit) starts over, so the
// every-second rhythm goes on.
void UiManager::count_interstitial() {
  engine::PreferenceStore& p = prefs();
  const int saved = p.get_int(keys::InterstitialCount);
  // The range test comes before the addition, so saved + 1 cannot overflow. A saved 4 gives 5,
  // while -3 or the largest int gives 1.
  const int count = saved >= 0 && saved < std::numeric_limits<int>::max() ? saved + 1 : 1;
  p.set_int(keys::InterstitialCount, count);
  // Only even counts ask: a saved 1 becomes 2 and asks, the next closing makes 3 and does not. A
  // count that started over is 1, so that closing does not ask either.
  if (count % 2 == 0) {
    engine().log().debug("ads");
    show_interstitial(engine());
  }
}

// Closes the first station screen found showing, in the order of the table, and opens the
// selection screen in its place. With none showing, only the click is left.
void UiManager::OnGamingBack() {
  // The table holds pointers to the handle members, so the loop works on the members themselves
  // and copies no handle.
  const std::array<std::pair<Station, engine::ObjectHandle*>, 4> stations = {
      std::pair{Station::biking, &UiCanvas}, {Station::dumbbell, &PlayerCanvas}, {Station::walking, &CyclePlayerCanvas},
      {Station::pulldown, &PullDownMachineCanvas}};
  for (const auto& [station, screen] : stations) {
    // The handle is tested before it is followed, so a station whose screen object is absent is
    // passed over.
    if (!*screen || !(*screen)->shown()) continue;
    (*screen)->set_active(false);
    set_active(SelectionCanvas, true);
    scroll(kSelectionList, kSelectionStart);
    // Only the dumbbell station puts the player back in the rest pose, and only when there is a
    // player instance to ask.
    if (station == Station::dumbbell && PlayerInstance != nullptr) PlayerInstance->rest_pose();
    break;
  }
  click();
}

// The two colour pop-ups exclude each other: opening one closes the other, here and in
// OnShortColorBtn.
void UiManager::OnTShirtColorBtn() {
  set_active(TShirtColorPopUp, true);
  set_active(ShortColorPopUp, false);
  click();
}

void UiManager::OnShortColorBtn() {
  set_active(ShortColorPopUp, true);
  set_active(TShirtColorPopUp, false);
  click();
}

// click runs only when press_upgrade reports true; after a false the button does nothing more
// here.
void UiManager::CycleOnStatusBtn() {
  if (press_upgrade(engine(), UpgradeLine::biking)) click();
}

void UiManager::RunningCycleOnStatusBtn() {
  if (press_upgrade(engine(), UpgradeLine::walking)) click();
}

void UiManager::OnCycleCharacter() {
  set_active(SelectionCanvas, false);
  set_active(UiCanvas, true);
  click();
}

// UiCanvas is the biking station's screen, so it is hidden before another station's opens.
// OnGamingBack closes one screen per press and would leave a second one standing.
void UiManager::UiOnPlayerCharacter() {
  set_active(UiCanvas, false);
  set_active(SelectionCanvas, false);
  set_active(PlayerCanvas, true);
  click();
}

// Besides the screen, this station needs its manager object switched on, which happens before the
// treadmill is placed.
void UiManager::UiOnCycleCharacter() {
  set_active(UiCanvas, false);
  set_active(SelectionCanvas, false);
  set_active(CyclePlayerCanvas, true);
  set_active(RunningCycleManager, true);
  place_treadmill(engine());
  click();
}

// Follows the same pattern as UiOnCycleCharacter: the biking screen goes, the station's own screen
// and manager come on, and the machine is placed last.
void UiManager::ONPull() {
  set_active(UiCanvas, false);
  set_active(PullDownMachineCanvas, true);
  set_active(SelectionCanvas, false);
  set_active(PullDownMachineManager, true);
  click();
  place_pull_down_machine(engine());
}

}  // namespace game
