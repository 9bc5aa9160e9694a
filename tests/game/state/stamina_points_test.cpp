/*
 * Probes both sides of every band edge, such as 5 giving 2 and 6 giving 3, and levels outside the
 * bands, which give 0.
 */
#include <gtest/gtest.h>

#include "game/state/stamina_points.h"

namespace {

TEST(StaminaPoints, BandsAtTheirEdges) {
  const struct {
    int level, points;
  } cases[] = {{0, 0},  {1, 2},  {5, 2},  {6, 3},  {10, 3},  {11, 4},  {20, 4},
               {21, 5}, {30, 5}, {31, 6}, {499, 6}, {500, 0}, {501, 0}, {-3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(game::stamina_points_for_level(c.level), c.points);
  }
}

}  // namespace
