// [Render][Input] A click at a pixel lands on what is drawn at that pixel: the
// letterbox maps the window back to the canvas point the engine hit-tests.
#include <gtest/gtest.h>

#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {
namespace {

struct ButtonCase {
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int width, height;  // output pixels
  Vec3 parent_scale;
  float rotation;
};

class ClickTest : public RenderTest, public testing::WithParamInterface<ButtonCase> {
 protected:
  // Presses and releases at an output pixel, as the window does, then runs
  // the two frames a tap takes.
  void tap_pixel(float x, float y) {
    const Vec2 point = canvas_->letterbox().to_canvas({x, y});
    engine_.input().queue_press(point);
    engine_.input().queue_release();
    engine_.step_frame();
    engine_.step_frame();
  }
};

TEST_P(ClickTest, ClickAtTheDrawnCentreRunsTheHandlerAndJustOutsideDoesNot) {
  const ButtonCase& c = GetParam();
  SceneObject& panel = engine_.create_object("Panel");
  panel.set_local_scale(c.parent_scale);
  SceneObject& button = image("Button", "white", {100, -200}, {200, 100}, {1, 0, 0, 1}, &panel);
  button.set_rotation(c.rotation);
  int clicks = 0;
  button.add_button().add_handler({"test", [&] { ++clicks; }});

  // Find the button where it was drawn: the red pixels.
  const SDL_Surface& surface = draw(c.width, c.height);
  int min_x = surface.w, max_x = -1;
  double sum_x = 0, sum_y = 0;
  int count = 0;
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x)
      if (near(pixel_at(surface, x, y), {255, 0, 0, 255}, 10)) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        sum_x += x;
        sum_y += y;
        ++count;
      }
  ASSERT_GT(count, 100);
  const float centre_x = static_cast<float>(sum_x / count) + 0.5f, centre_y = static_cast<float>(sum_y / count) + 0.5f;

  tap_pixel(centre_x, centre_y);
  EXPECT_EQ(clicks, 1);
  tap_pixel(static_cast<float>(max_x) + 3, centre_y);
  tap_pixel(static_cast<float>(min_x) - 3, centre_y);
  EXPECT_EQ(clicks, 1);
  tap_pixel(2, 2);  // in the bars, or the canvas corner
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Render, ClickTest,
                         testing::Values(ButtonCase{"Portrait", 360, 640, {1, 1, 1}, 0},
                                         ButtonCase{"WideWindow", 1280, 720, {1, 1, 1}, 0},
                                         ButtonCase{"TallWindow", 500, 1200, {1, 1, 1}, 0},
                                         ButtonCase{"RotatedInScaledPanel", 1280, 720, {1.5f, 0.8f, 1}, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test_support
