/*
 * Builds the click scripts for playing the game piece by piece: one tour of the home screens, then
 * one piece per station. A station piece is joined from the way in, the shared exercise and its
 * own closing clicks, and names the level and fill keys that belong to it.
 */
#include "tests/harness/bad_values/play_segments.h"

namespace harness {

namespace {

const char* const kChoice = "SelectionCanvas/SafeArea/Scrollsnap/Container/Items/";

// Into the gym, past the first level check's input blocker, onto a station.
std::string to_station(const std::string& button) {
  // For BikingBtn the second click goes to
  // SelectionCanvas/SafeArea/Scrollsnap/Container/Items/BikingBtn, since kChoice already ends in a
  // slash.
  return "click HomeCanvas/PlayBtn\nframes 2\nwait 1.1\nclick " + std::string(kChoice) + button + "\nframes 1\n";
}

// Held for a while, then taps: both kinds of station get their steps.
const char* const kExercise = "down\nframes 240\nup\nframes 30\nrepeat 40 tap\nwait 2\n";

}  // namespace

// The first piece leaves both keys out as it visits no station. The pull-down piece goes on
// through the status, upgrade, store and equipment buttons instead of clicking back.
std::vector<PlaySegment> play_segments() {
  return {
      {"home screens",
       "frames 5\nclick HomeCanvas/SettingsBtn\nframes 2\nclick SettingCanvas/SafeArea/SoundRow/SoundBtn\n"
       "click SettingCanvas/SafeArea/MusicRow/MusicBtn\nclick SettingCanvas/SafeArea/CloseBtn\nframes 2\n"
       "click HomeCanvas/WorkoutBtn\nframes 2\n"
       "click WorkoutCanvas/SafeArea/CloseBtn\nframes 2\n"},
      {"bike", to_station("BikingBtn") + kExercise + "click UiManager.BackBtn1\nframes 2\n", "CycleLevel", "FillLevelUi"},
      {"dumbbells", to_station("DumbbellBtn") + kExercise + "click DumbbellCanvas/SafeArea/BackBtn\nframes 2\n", "DumbellsLevel", "FillLevelPlayer"},
      {"treadmill",
       to_station("WalkingBtn") + kExercise + "click WalkingTreadmillCanvas/SafeArea/BackBtn\nframes 2\n", "WalkingLevel", "FillLevelCycle"},
      {"pull-down", to_station("PullDownBtn") + kExercise +
                        "click PullDownCanvas/SafeArea/StatusBtn\nframes 2\n"
                        "click StatusCanvas/SafeArea/WalkUpgrade/UpgradeBtn\nframes 2\n"
                        "click StatusCanvas/SafeArea/StoreBtn\nframes 2\n"
                        "click StoreCanvas/SafeArea/EquipmentBtn\nframes 2\n"
                        "click EquipmentCanvas/SafeArea/CloseBtn\nframes 2\n",
       "PullDownLevel", "FillLevelPullDown"},
  };
}

}  // namespace harness
