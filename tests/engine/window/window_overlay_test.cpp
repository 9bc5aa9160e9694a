// [Overlays][Window] The window hands touches and the back key to the
// launch's overlays before the game: what an overlay takes never reaches the
// game, and the game has them back once the overlay is gone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/overlays/video_overlay_view.h"
#include "engine/window/window_front_end.h"
#include "tests/engine/render/overlays/overlay_test_support.h"

namespace engine::test_support {
namespace {

class OverlayWindowTest : public OverlayTest, public WindowHost {
 protected:
  // Software drawing behaves the same on every machine, as in the window's own tests.
  OverlayWindowTest() {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  }

  Engine& engine() override { return engine_; }
  void step_frame() override {
    frame();
    ++steps_;
    back_seen_ = back_seen_ || engine_.input().back_released();
    if (on_step) on_step(steps_);
  }
  void flush() override {}
  bool quit_requested() override { return quit_ || steps_ >= 600; }
  OverlayLayer* overlays() override { return overlays_.get(); }

  WindowOptions window_options() const {
    WindowOptions o;
    o.hidden = true;
    o.width = 640;
    o.height = 480;  // bars at the sides: points go through the letterbox
    o.renderer = options();
    return o;
  }
  void push_click(const WindowFrontEnd& window, Vec2 canvas_point) {
    const Vec2 at = window.window_letterbox().to_output(canvas_point);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = SDL_GetWindowID(window.window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
      SDL_PushEvent(&e);
    }
  }
  void push_back_key(const WindowFrontEnd& window) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window.window());
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
  }

  std::function<void(int step)> on_step;
  int steps_ = 0;
  bool back_seen_ = false;
  bool quit_ = false;
};

TEST_F(OverlayWindowTest, TheVideoTakesClicksAndTheBackKeyUntilItsCloseButtonEndsItWithoutTheReward) {
  show_video();
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  const Vec2 game_button{0, 0};
  // The loop runs at most 5 catch-up steps between two event polls, so each
  // check comes 6 steps after what it checks was pushed.
  on_step = [&](int step) {
    switch (step) {
      case 1: push_click(window, game_button); break;
      case 7: push_back_key(window); break;
      case 13:
        EXPECT_EQ(game_clicks_, 0) << "the click under the video reached the game";
        EXPECT_FALSE(back_seen_) << "the back key under the video reached the game";
        EXPECT_TRUE(ads_->video_overlay().visible);
        push_click(window, VideoOverlayView::kCloseButton.centre());
        break;
      case 19:
        EXPECT_FALSE(ads_->video_overlay().visible);
        push_click(window, game_button);
        push_back_key(window);
        break;
      case 25: quit_ = true; break;
      default: break;
    }
  };
  EXPECT_EQ(window.run(*this), 0);
  EXPECT_EQ(rewards_, 0) << "closed a second into a five-second countdown";
  EXPECT_EQ(video_closes_, 1);
  EXPECT_EQ(game_clicks_, 1) << "with the video gone, the click reaches the game";
  EXPECT_TRUE(back_seen_);
}

TEST_F(OverlayWindowTest, TheBackKeyClosesAServicesScreenBeforeTheGameSeesIt) {
  services_->initialize();
  frames(30);
  ASSERT_TRUE(services_->is_initialized());
  services_->show_achievements();
  ASSERT_EQ(services_->overlay().screen, ServicesScreen::achievements);
  WindowFrontEnd window(log_, window_options());
  ASSERT_EQ(window.open(), 0);
  // Steps follow real time, and a slow machine may run several between two
  // event polls: wait for each effect instead of counting steps.
  int phase = 0;
  on_step = [&](int step) {
    if (phase == 0) {
      push_back_key(window);
      phase = 1;
    } else if (phase == 1 && services_->overlay().screen == ServicesScreen::none) {
      EXPECT_FALSE(back_seen_) << "one back key closed the screen and also reached the game";
      push_back_key(window);
      phase = 2;
    } else if (phase == 2 && back_seen_) {
      quit_ = true;
    }
    if (step > 600) quit_ = true;  // ten seconds: something is stuck
  };
  EXPECT_EQ(window.run(*this), 0);
  EXPECT_TRUE(back_seen_) << "with the screen closed, the next back key is the game's";
}

}  // namespace
}  // namespace engine::test_support
