// [Window][Input] SDL mouse, finger and key events become the engine's one
// touch and its back key.
#include <gtest/gtest.h>

#include <vector>

#include "engine/window/touch_events.h"
#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {
namespace {

// A 1280 x 720 window: the canvas is 405 pixels wide with bars at the sides,
// so a wrong mapping misses the button.
class TouchEventsTest : public testing::Test {
 protected:
  TouchEventsTest() {
    touch_.set_window(box_, 1280, 720);
    // The button is centred 350 units right of and 600 below the point away_pixel() uses, so its
    // 200 x 100 area cannot cover both.
    button_.set_local_position({100, -200, 0});
    button_.set_size({200, 100});
    button_.add_button().add_handler({"test", [this] { ++clicks_; }});
  }

  // The scale is 720/1280 = 0.5625, so {100, -200} lands at about (696, 472) in the window: 640 +
  // 56.25 across, 360 + 112.5 down.
  Vec2 button_pixel() const { return box_.to_output({100, -200}); }
  Vec2 away_pixel() const { return box_.to_output({-250, 400}); }

  // Here the point is already in window pixels. Passing SDL_TOUCH_MOUSEID as the last argument
  // marks a mouse event that SDL made up from a finger.
  SDL_Event mouse(Uint32 type, Vec2 at, Uint8 which_button = SDL_BUTTON_LEFT, Uint32 which = 0) const {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(at.y);
      e.motion.which = which;
    } else {
      e.button.button = which_button;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
      e.button.which = which;
    }
    return e;
  }
  SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 at) const {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    // Divides by the same window size given to set_window, since SDL reports fingers as fractions
    // of the window; a new size must change both.
    e.tfinger.x = at.x / 1280.0f;
    e.tfinger.y = at.y / 720.0f;
    return e;
  }
  SDL_Event key(Uint32 type, SDL_Scancode code) const {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
  }
  // With no overlay layer, what is accepted goes to the engine's input. The whole list is handled
  // before the game steps again, so a press and its release can arrive between two frames.
  void send(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) touch_.handle(e, nullptr, engine_.input());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step_frame();
  }

  PictureContent content_;
  Log log_;
  // Order matters: the engine takes the log and content above it, and button_ below is a reference
  // to an object this engine creates.
  Engine engine_{log_, content_};
  SceneObject& button_ = engine_.create_object("Button");
  Letterbox box_ = Letterbox::fit(1280, 720);
  TouchEvents touch_;
  int clicks_ = 0;
};

TEST_F(TouchEventsTest, LeftMouseClickOnTheButtonClicks) {
  send({mouse(SDL_MOUSEBUTTONDOWN, button_pixel()), mouse(SDL_MOUSEBUTTONUP, button_pixel())});
  frames(2);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(TouchEventsTest, ReleaseIsJudgedWhereItHappens) {
  // No motion event comes between the two, so the release has to bring its own position.
  send({mouse(SDL_MOUSEBUTTONDOWN, button_pixel()), mouse(SDL_MOUSEBUTTONUP, away_pixel())});
  frames(2);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(TouchEventsTest, MouseDragMovesTheTouch) {
  send({mouse(SDL_MOUSEBUTTONDOWN, away_pixel())});
  frames(1);
  send({mouse(SDL_MOUSEMOTION, button_pixel())});
  frames(1);
  EXPECT_TRUE(engine_.input().touch_held());
  // Mouse pixels are cut to whole numbers, so the position comes back slightly off: 696 maps to
  // about 99.6, hence the tolerance of 2.
  EXPECT_NEAR(engine_.input().touch_position().x, 100, 2);
  EXPECT_NEAR(engine_.input().touch_position().y, -200, 2);
}

TEST_F(TouchEventsTest, OtherButtonsAndMadeUpMouseEventsAreIgnored) {
  send({mouse(SDL_MOUSEBUTTONDOWN, button_pixel(), SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONUP, button_pixel(), SDL_BUTTON_RIGHT),
        mouse(SDL_MOUSEBUTTONDOWN, button_pixel(), SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        mouse(SDL_MOUSEBUTTONUP, button_pixel(), SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
  // Enough frames for both press and release pairs to show up as clicks if either were let
  // through.
  frames(4);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(touch_.touching());
}

TEST_F(TouchEventsTest, FingerTapClicks) {
  send({finger(SDL_FINGERDOWN, 7, button_pixel()), finger(SDL_FINGERUP, 7, button_pixel())});
  frames(2);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(TouchEventsTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
  send({finger(SDL_FINGERDOWN, 1, button_pixel()), finger(SDL_FINGERDOWN, 2, away_pixel()),
        finger(SDL_FINGERMOTION, 2, away_pixel()), finger(SDL_FINGERUP, 2, away_pixel())});
  frames(2);
  EXPECT_TRUE(engine_.input().touch_held());  // the second finger's release ended nothing
  // Had the second finger moved the touch, x would be near -250.
  EXPECT_NEAR(engine_.input().touch_position().x, 100, 2);
  send({finger(SDL_FINGERUP, 1, button_pixel())});
  frames(1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(TouchEventsTest, MouseWhileAFingerIsDownIsIgnored) {
  // The finger rests away from the button, so a click could come just from the mouse pair.
  send({finger(SDL_FINGERDOWN, 1, away_pixel()), mouse(SDL_MOUSEBUTTONDOWN, button_pixel()),
        mouse(SDL_MOUSEBUTTONUP, button_pixel())});
  frames(3);
  EXPECT_TRUE(engine_.input().touch_held());
  EXPECT_EQ(clicks_, 0);
}

TEST_F(TouchEventsTest, EscapeAndAndroidBackAreTheBackKeyOnRelease) {
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    SCOPED_TRACE(code);
    send({key(SDL_KEYDOWN, code)});
    frames(1);
    EXPECT_FALSE(engine_.input().back_released());
    send({key(SDL_KEYUP, code)});
    frames(1);
    EXPECT_TRUE(engine_.input().back_released());
    // The release lasts a single frame; one more step must clear it, or one key press would count
    // as back twice.
    frames(1);
    EXPECT_FALSE(engine_.input().back_released());
  }
  send({key(SDL_KEYUP, SDL_SCANCODE_SPACE)});
  frames(1);
  EXPECT_FALSE(engine_.input().back_released());
}

TEST_F(TouchEventsTest, CancelEndsAHeldTouch) {
  send({mouse(SDL_MOUSEBUTTONDOWN, away_pixel())});
  frames(1);
  // Takes the input as well, because both sides hold state: the game's held touch and the
  // decoder's own are each checked below.
  touch_.cancel(engine_.input());
  frames(1);
  EXPECT_FALSE(engine_.input().touch_held());
  EXPECT_FALSE(touch_.touching());
  // A new touch can begin after it.
  send({mouse(SDL_MOUSEBUTTONDOWN, button_pixel()), mouse(SDL_MOUSEBUTTONUP, button_pixel())});
  frames(2);
  EXPECT_EQ(clicks_, 1);
}

}  // namespace
}  // namespace engine::test_support
