#include <gtest/gtest.h>

#include <limits>

#include "engine/core/parts.h"

namespace {

// Level bars are filled from saved values, which may be anything a damaged save holds.
TEST(ImageFill, EveryValueEndsWithinZeroAndOne) {
  using Floats = std::numeric_limits<float>;
  const struct {
    float value;
    float expected;
  } cases[] = {{0.25f, 0.25f},           {0.0f, 0.0f},          {1.0f, 1.0f},
               {-0.5f, 0.0f},            {7.0f, 1.0f},          {Floats::quiet_NaN(), 0.0f},
               {-Floats::quiet_NaN(), 0.0f}, {Floats::infinity(), 1.0f}, {-Floats::infinity(), 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    engine::Image image;
    image.set_fill_amount(c.value);
    EXPECT_EQ(image.fill_amount(), c.expected);
  }
}

}  // namespace
