/*
 * Feeds SVG text to engine::svg_natural_size and checks the width and height it reads from the svg
 * element, or that it reports none when the sizes are absent, negative, a percentage or in a tag
 * that is never closed.
 */
#include <gtest/gtest.h>

#include "engine/data/picture_catalog.h"

namespace {

struct SizeCase {
  const char* svg;
  bool found;
  float width, height;
};

TEST(PictureCatalog, NaturalSizeComesFromTheSvgElement) {
  const SizeCase cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"></svg>)", true, 120, 80},
      {R"(<?xml version="1.0"?><svg width="64px" height='32px' viewBox="0 0 10 10"/>)", true, 64, 32},
      // An attribute that merely ends in "width" must not be taken for it.
      {R"(<svg stroke-width="9" width="10" height="20"/>)", true, 10, 20},
      {R"(<svg viewBox="0 0 10 10"/>)", false, 0, 0},
      {R"(<svg width="-4" height="20"/>)", false, 0, 0},
      {R"(<svg width="100%" height="20"/>)", false, 0, 0},
      {"not svg at all", false, 0, 0},
      {"<svg width=\"10\" height=\"20\"", false, 0, 0},  // truncated
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    auto size = engine::svg_natural_size(c.svg);
    // The assert ends the test on a mismatch, so the reads below never touch an empty optional.
    ASSERT_EQ(size.has_value(), c.found);
    if (c.found) {
      EXPECT_FLOAT_EQ(size->x, c.width);
      EXPECT_FLOAT_EQ(size->y, c.height);
    }
  }
}

}  // namespace
