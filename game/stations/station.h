#pragma once

#include <array>

#include "engine/prefs/pref_key.h"

namespace game {

// The four workout stations, in the order the completion badges use.
enum class Station { dumbbell = 0, biking = 1, pulldown = 2, walking = 3 };
inline constexpr std::array<Station, 4> kAllStations = {Station::dumbbell, Station::biking, Station::pulldown,
                                                        Station::walking};

// What tells one station's exercise apart from another's: every constant
// that differs, in one table, so the four steps cannot drift apart.
struct StationConstants {
  Station station;
  const engine::PrefKey& level_key;
  const engine::PrefKey& fill_key;
  const engine::PrefKey& marker_key;  // empty: the level is held at 1
  const char* marker_value;  // stored at the first level-up
  const engine::PrefKey& finger_key;
  const char* finger_value;
  const char* station_word;  // in completion marks: "AndrewBiking7"

  bool taps;               // one lift per touch began, instead of every held frame
  float empty_at;          // stamina at or below this is empty
  float stamina_cost;      // per exercising frame, or per tap
  float fill_no_power;     // with the time screen hidden
  std::array<float, 4> fill_with_power;  // "Power1(Clone)" ... "Power4(Clone)"
  float money;
  float money_double;
  float refill;            // stamina per resting frame

  // The stamina refill runs unless the touch is held (began, for taps), or
  // while one of `refill_other_screens` is shown and `refill_own_screen` is not.
  std::array<Station, 2> refill_other_screens;
  Station refill_own_screen;

  const char* no_stamina_parent;
  const char* emoji_parent;
  const char* score_template;
  const char* score_double_label;
  const engine::PrefKey* speed_key;  // reset to 1.0 at a level-up; null for none
  bool level_up_needs_no_selection;
};

const StationConstants& constants_of(Station station);

}  // namespace game
