// [Render][Letterbox] The canvas keeps its aspect in any output, with bars on
// the long side, and the map back from a pixel lands on the point drawn there.
#include <gtest/gtest.h>

#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {
namespace {

struct OutputCase {
  friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int width, height;
  float left, top, scale;
};

class LetterboxTest : public RenderTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(LetterboxTest, FitsTheCanvasWithBars) {
  const OutputCase& c = GetParam();
  const Letterbox box = Letterbox::fit(static_cast<float>(c.width), static_cast<float>(c.height));
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_FLOAT_EQ(box.left, c.left);
  EXPECT_FLOAT_EQ(box.top, c.top);
  EXPECT_FLOAT_EQ(box.width / box.height, 720.0f / 1280.0f);
  // Canvas corners and centre, there and back.
  for (Vec2 p : {Vec2{-360, 640}, Vec2{360, -640}, Vec2{0, 0}, Vec2{123.5f, -77}}) {
    const Vec2 back = box.to_canvas(box.to_output(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  const Vec2 top_left = box.to_output({-360, 640});
  EXPECT_FLOAT_EQ(top_left.x, c.left);
  EXPECT_FLOAT_EQ(top_left.y, c.top);
}

// A full-canvas white picture on a black-barred output: white exactly inside
// the letterbox, bars outside, even for something drawn past the canvas edge.
TEST_P(LetterboxTest, DrawsOnlyInsideTheCanvas) {
  const OutputCase& c = GetParam();
  image("Backdrop", "white", {0, 0}, {720, 1280});
  image("Overhang", "white", {500, 0}, {400, 100});  // reaches 340 units past the right edge
  const SDL_Surface& surface = draw(c.width, c.height);
  const Letterbox box = canvas_->letterbox();
  const int left = static_cast<int>(std::lround(box.left)), right = static_cast<int>(std::lround(box.left + box.width));
  const int top = static_cast<int>(std::lround(box.top)), bottom = static_cast<int>(std::lround(box.top + box.height));
  const int mid_x = c.width / 2, mid_y = c.height / 2;
  EXPECT_EQ(pixel_at(surface, mid_x, mid_y), kWhite);
  EXPECT_EQ(pixel_at(surface, left + 1, mid_y), kWhite);
  EXPECT_EQ(pixel_at(surface, right - 2, mid_y), kWhite);
  EXPECT_EQ(pixel_at(surface, mid_x, top + 1), kWhite);
  EXPECT_EQ(pixel_at(surface, mid_x, bottom - 2), kWhite);
  if (left >= 2) {
    EXPECT_EQ(pixel_at(surface, left - 2, mid_y), kBlack);
    EXPECT_EQ(pixel_at(surface, right + 1, mid_y), kBlack);  // the overhang is cut at the edge
    EXPECT_EQ(pixel_at(surface, 0, mid_y), kBlack);
  }
  if (top >= 2) {
    EXPECT_EQ(pixel_at(surface, mid_x, top - 2), kBlack);
    EXPECT_EQ(pixel_at(surface, mid_x, bottom + 1), kBlack);
  }
}

INSTANTIATE_TEST_SUITE_P(Render, LetterboxTest,
                         testing::Values(OutputCase{"Exact", 720, 1280, 0, 0, 1},
                                         OutputCase{"HalfSize", 360, 640, 0, 0, 0.5f},
                                         OutputCase{"Wide", 1280, 720, 437.5f, 0, 0.5625f},
                                         OutputCase{"Tall", 720, 2000, 0, 360, 1},
                                         OutputCase{"Square", 1000, 1000, 218.75f, 0, 0.78125f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxFitTest, DegenerateOutputStillMapsBothWays) {
  const Letterbox box = Letterbox::fit(0, 0);
  const Vec2 back = box.to_canvas(box.to_output({10, 20}));
  EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y));
  EXPECT_NEAR(back.x, 10, 1e-2);
}

}  // namespace
}  // namespace engine::test_support
