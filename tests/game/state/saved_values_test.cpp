/*
 * Exercises an integer addition that clamps at the ends of the 32-bit range and a repair pass over
 * a preference store. Each repair case builds a fresh store with one key, marks it saved, runs the
 * repair, then checks the value, the unsaved flag and the log together. Without the mark, the
 * write that sets up the case would itself count as an unsaved change.
 */
#include "game/state/saved_values.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/state/saturating.h"

namespace {

using Floats = std::numeric_limits<float>;
using Ints = std::numeric_limits<std::int32_t>;

TEST(SaturatingAdd, StopsAtTheEndsOfTheRange) {
  // The sum is clamped, not the operands: max - 1 plus 6 stops at max, while max plus min cancels
  // to -1 and must come out exact.
  const struct {
    std::int32_t value, step, expected;
  } cases[] = {{5, 1, 6},
               {Ints::max(), 1, Ints::max()},
               {Ints::max() - 1, 6, Ints::max()},
               {Ints::min(), -1, Ints::min()},
               {Ints::min(), 1, Ints::min() + 1},
               {Ints::max(), Ints::min(), -1},
               {-3, -4, -7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " + " + std::to_string(c.step));
    EXPECT_EQ(game::saturating_add(c.value, c.step), c.expected);
  }
}

// Money and level bars that no play leaves are put right; what play leaves is kept to the bit.
TEST(RepairSavedValues, PutsRightOnlyWhatPlayCannotLeave) {
  // Finite is not the same as in range: -1 money becomes 0, yet the largest float stays. A fill of
  // 1.01 is kept, as a bar may pass 1 slightly. The speed falls back to 1, not 0.
  const struct {
    const char* key;
    float saved, expected;
  } cases[] = {{"Money", Floats::quiet_NaN(), 0.0f},
               {"Money", Floats::infinity(), 0.0f},
               {"Money", -Floats::infinity(), 0.0f},
               {"Money", -1.0f, 0.0f},
               {"Money", Floats::max(), Floats::max()},
               {"Money", 602.25f, 602.25f},
               {"FillLevelUi", Floats::quiet_NaN(), 0.0f},
               {"FillLevelPlayer", -Floats::max(), 0.0f},
               {"FillLevelCycle", Floats::infinity(), 0.0f},
               {"FillLevelPullDown", 0.5f, 0.5f},
               {"FillLevelPullDown", 1.01f, 1.01f},
               {"Timer", Floats::infinity(), 0.0f},
               {"Timer", 42.5f, 42.5f},
               {"speed", Floats::quiet_NaN(), 1.0f},
               {"speedCycle", 1.4f, 1.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
    engine::Log log;
    log.set_stderr_level(engine::LogLevel::error);
    engine::PreferenceStore prefs;
    prefs.set_float(c.key, c.saved);
    prefs.mark_saved();
    game::repair_saved_values(prefs, log);
    EXPECT_EQ(prefs.get_float(c.key), c.expected);
    // Derived from the row: 602.25 to 602.25 is no repair, so neither the flag nor the log line
    // may appear; -1 to 0 needs both.
    const bool repaired = !engine::same_float(c.saved, c.expected);
    EXPECT_EQ(prefs.has_unsaved_changes(), repaired) << "a repair must reach the save, and only a repair";
    EXPECT_EQ(log.contains(std::string("saved ") + c.key), repaired);
  }
}

// Text under a number's key must not be overwritten, and an absent key must not be created by
// writing its default.
TEST(RepairSavedValues, LeavesMissingKeysAndOtherKindsAlone) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  engine::PreferenceStore prefs;
  prefs.set_string("Money", "lots");
  prefs.mark_saved();
  game::repair_saved_values(prefs, log);
  EXPECT_EQ(prefs.get_string("Money"), "lots");
  EXPECT_FALSE(prefs.has_key("FillLevelUi"));
  EXPECT_FALSE(prefs.has_unsaved_changes());
}

}  // namespace
