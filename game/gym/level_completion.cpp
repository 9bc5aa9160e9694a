// Level completion: the checks after every level change, the done screens
// and the roster's progress.
#include "game/gym/level_completion.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/gym/leaderboards.h"
#include "game/gym/ui_manager.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/saturating.h"
#include "game/state/roster.h"
#include "game/stations/cycle_running_manager.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game {

namespace {

using scene::set_active;

// Screen -> child 1 -> child 2 -> child 1 -> child `character`.
engine::SceneObject* character_panel(const engine::ObjectHandle& screen, int character) {
  // A null anywhere along the path ends in a null result, and the callers then keep the panel
  // handle they already had.
  engine::SceneObject* o = screen.get();
  for (std::size_t index : {1, 2, 1})
    o = o != nullptr ? o->child(index) : nullptr;
  return o != nullptr ? o->child(static_cast<std::size_t>(character)) : nullptr;
}

}  // namespace

void LevelCompletion::Leaderupdate() {
  set_active(ui_.buttonFrontImg.get(), true);
  // No check is scheduled while the selection screen is shown. Otherwise it runs at 1.2 s, after
  // the blocker has come down at 1.0 s; the blocker has its own timer, so it is lowered even when
  // the check is skipped.
  if (!(ui_.SelectionCanvas && ui_.SelectionCanvas->shown())) ui_.invoke("checkForWorkoutDone", 1.2);
  ui_.invoke("Disabale_obj", 1.0);
  report_levels(ui_.engine());
}

void LevelCompletion::Disabale_obj() { set_active(ui_.buttonFrontImg.get(), false); }

void LevelCompletion::checkForWorkoutDone() {
  set_active(ui_.buttonFrontImg.get(), false);
  engine::PreferenceStore& p = ui_.engine().prefs();
  const std::string character = p.get_string(keys::CharacterInPlay);
  // A name outside the roster leaves objToEnable as it was, but the marks below are still written
  // under that name.
  if (auto index = character_index(character))
    if (engine::SceneObject* panel = character_panel(ui_.workoutDoneCanvas, *index)) objToEnable = panel->handle();
  for (Station station : kAllStations) {
    if (!ui_.screen_shown(station)) continue;
    const StationConstants& c = constants_of(station);
    // The level has already moved on, so the one just finished is one lower: a saved level of 8
    // marks level 7. The saturating sum keeps the smallest int from wrapping.
    p.set_string(completion_key(character, c.station_word, saturating_add(p.get_int(c.level_key), -1)), "isCleared");
  }
  // checkForFin reads the marks written above, so it must be scheduled after them.
  ui_.invoke("checkForFin", 0.02);
}

void LevelCompletion::checkForFin() {
  engine::PreferenceStore& p = ui_.engine().prefs();
  const std::string character = p.get_string(keys::CharacterInPlay);
  bool complete = true;
  // One missing mark is enough to stop. The mark for level 50 is written when a station's level is
  // 51 and its screen is shown, so the four can be collected over separate visits.
  for (Station station : kAllStations)
    if (p.get_string(completion_key(character, constants_of(station).station_word, requiredInt)) != "isCleared") {
      complete = false;
      break;
    }

  if (!complete) {
    for (Station station : kAllStations) {
      // With requiredInt at 50, a station in view gets its badge from level 51 on; at 50 the last
      // required level is still being worked on.
      if (!ui_.screen_shown(station) || p.get_int(constants_of(station).level_key) < requiredInt + 1) continue;
      set_active(ui_.workoutDoneCanvas.get(), true);
      set_active(objToEnable.get(), true);
      // The panel's children 0 to 3 are the station badges, indexed by the value of Station;
      // reordering that enum would light the wrong badge.
      if (objToEnable) set_active(objToEnable->child(static_cast<std::size_t>(station)), true);
    }
    return;
  }

  set_active(ui_.workoutDoneCanvas.get(), false);
  set_active(objToEnable.get(), false);
  if (objToEnable) set_active(objToEnable->child(0), false);
  const auto index = character_index(character);
  if (index) {
    if (engine::SceneObject* panel = character_panel(ui_.characterDoneCanvas, *index)) ChrToEnable = panel->handle();
    // Index 2 is the last character. Its branch wipes all preferences, completion marks included,
    // so whatever must survive is read before delete_all and written back after it.
    if (*index == 2) {
      // The roster starts over: only the money and the sound settings stay.
      const int music = p.get_int(keys::Music), sound = p.get_int(keys::Sound);
      const float money = p.get_float(keys::Money);
      const std::string carry = p.get_string(keys::MoneyCarry);  // part of the money: what is still carried
      p.delete_all();
      p.set_string(keys::CharacterInPlay, kAndrew);
      p.set_int(keys::Music, music);
      p.set_int(keys::Sound, sound);
      p.set_float(keys::Money, money);
      // An empty carry is not written back, so the key stays absent as delete_all left it.
      if (!carry.empty()) p.set_string(keys::MoneyCarry, carry);
    } else {
      p.set_string(keys::CharacterInPlay, *index == 0 ? kCharlie : kRonald);
    }
    // The next character's name is already saved when the controllers are told to change.
    ui_.changeCharacter();
    if (auto* walking = ui_.engine().find_behaviour<CycleRunningManager>()) walking->changeCharacter();
    if (auto* dumbbell = ui_.engine().find_behaviour<PlayerManager>()) dumbbell->changeCharacter();
    if (auto* pull = ui_.engine().find_behaviour<PullDownMachineManager>()) pull->changeCharacter();
  }
  // Runs for every outcome above, including after the wipe, so the stations begin again at level 1
  // with empty bars. The marks need no reset here, because their keys contain the character's
  // name.
  for (Station station : kAllStations) p.set_int(constants_of(station).level_key, 1);
  for (Station station : kAllStations) p.set_float(constants_of(station).fill_key, 0.0f);
  set_active(ChrToEnable.get(), true);
  set_active(ui_.characterDoneCanvas.get(), true);
}

void LevelCompletion::continueToWorkOut() {
  // The workout-done branch of checkForFin turns badges on but none off, so all four are hidden
  // here; otherwise an earlier station's badge would show again with the panel.
  if (engine::SceneObject* panel = objToEnable.get())
    for (std::size_t badge = 0; badge < 4; ++badge) set_active(panel->child(badge), false);
  set_active(objToEnable.get(), false);
  set_active(ui_.workoutDoneCanvas.get(), false);
}

void LevelCompletion::continueAfterCharacterComplete() {
  set_active(ChrToEnable.get(), false);
  set_active(ui_.characterDoneCanvas.get(), false);
}

}  // namespace game
