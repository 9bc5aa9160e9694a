// Saved whole numbers at and beyond what play can reach: a damaged or edited
// save must not overflow a level step (undefined, and a negative level after),
// and a level below 1 counts as the first.
#include <limits>

#include "game/state/roster.h"
#include "game/stations/station.h"
#include "tests/game/stations/gym_fixture.h"

namespace game::testing {
namespace {

using Ints = std::numeric_limits<std::int32_t>;

struct Opening {
  Station station;
  void (UiManager::*open)();
};
constexpr Opening kOpenings[] = {{Station::biking, &UiManager::OnCycleCharacter},
                                 {Station::dumbbell, &UiManager::UiOnPlayerCharacter},
                                 {Station::walking, &UiManager::UiOnCycleCharacter},
                                 {Station::pulldown, &UiManager::ONPull}};

// A full bar at the top level, or stamina points at the top: the level and
// the points stop at the limit.
TEST_F(GymTest, ALevelUpAtTheIntLimitStaysThere) {
  const struct {
    std::int32_t level, level_after, points, points_after;
  } cases[] = {{Ints::max(), Ints::max(), 7, 7},  // no points past level 499
               {Ints::max() - 1, Ints::max(), 7, 7},
               {10, 11, Ints::max() - 1, Ints::max()}};
  for (const auto& opening : kOpenings) {
    const StationConstants& c = constants_of(opening.station);
    for (const auto& limit : cases) {
      SCOPED_TRACE(std::string(c.level_key) + " " + std::to_string(limit.level));
      prefs().set_string(c.marker_key, c.marker_value);
      prefs().set_int(c.level_key, limit.level);
      prefs().set_float(c.fill_key, 1.0f);
      prefs().set_int("StaminaPoint", limit.points);
      (ui().*opening.open)();
      frames(2);
      EXPECT_EQ(prefs().get_int(c.level_key), limit.level_after);
      EXPECT_EQ(prefs().get_int("StaminaPoint"), limit.points_after);
      EXPECT_FALSE(prefs().has_key(c.fill_key)) << "the level-up did not happen";
      ui().OnGamingBack();
      frames(1);
    }
  }
}

TEST_F(GymTest, ALevelBelowOneCountsAsTheFirst) {
  for (const auto& opening : kOpenings) {
    const StationConstants& c = constants_of(opening.station);
    for (const std::int32_t level : {0, -1, Ints::min()}) {
      SCOPED_TRACE(std::string(c.level_key) + " " + std::to_string(level));
      prefs().set_string(c.marker_key, c.marker_value);
      prefs().set_int(c.level_key, level);
      (ui().*opening.open)();
      frames(2);
      EXPECT_EQ(prefs().get_int(c.level_key), 1);
      ui().OnGamingBack();
      frames(1);
    }
  }
}

// The workout-done check marks the level below the current one.
TEST_F(GymTest, TheWorkoutDoneCheckAtTheLowestLevelDoesNotOverflow) {
  ui().OnCycleCharacter();
  frames(1);
  prefs().set_int("CycleLevel", Ints::min());
  ui().checkForWorkoutDone();
  EXPECT_EQ(prefs().get_string(completion_key("Andrew", "Biking", Ints::min())), "isCleared");
}

// The closings counted for interstitials: a count no play leaves starts over.
TEST_F(GymTest, TheClosingCountStartsOverFromACountPlayCannotLeave) {
  const struct {
    std::int32_t saved, after;
  } cases[] = {{4, 5}, {Ints::max(), 1}, {-3, 1}, {Ints::min(), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    prefs().set_int("Inres_adsshow", c.saved);
    ui().OnBack();
    EXPECT_EQ(prefs().get_int("Inres_adsshow"), c.after);
    frames(1);
    engine().load_scene(1);
    frames(1);
  }
}

}  // namespace
}  // namespace game::testing
