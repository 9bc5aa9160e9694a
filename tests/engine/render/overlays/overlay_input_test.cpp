// [Overlays][Input] How a touch is shared between the overlays and the game:
// the topmost layer that wants a press gets it and keeps the touch to its
// release; the window's events go to the game only when no overlay took them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/render/overlays/canvas_rect.h"
#include "engine/render/overlays/overlay_stack.h"
#include "engine/render/overlays/overlay_touch_router.h"
#include "engine/render/touch_events.h"

namespace engine {
namespace {

// Takes presses inside its area while it is up; records what it was given.
class FakeLayer final : public OverlayLayer {
 public:
  FakeLayer(std::string name, CanvasRect area, std::vector<std::string>& calls)
      : name_(std::move(name)), area_(area), calls_(calls) {}

  void draw(OverlayPainter&) override {}
  bool press(Vec2 p) override {
    holding_ = up && area_.contains(p);
    if (holding_) calls_.push_back(name_ + " press");
    return holding_;
  }
  bool release(Vec2) override {
    const bool was = holding_;
    holding_ = false;
    if (was) calls_.push_back(name_ + " release");
    return was;
  }
  bool back() override {
    if (up && takes_back) calls_.push_back(name_ + " back");
    return up && takes_back;
  }
  std::string covering(Vec2 p) const override { return up && area_.contains(p) ? name_ : ""; }

  bool up = true;
  bool takes_back = false;

 private:
  std::string name_;
  CanvasRect area_;
  bool holding_ = false;
  std::vector<std::string>& calls_;
};

TEST(OverlayStack, TheTopmostLayerThatWantsThePressKeepsItsTouch) {
  std::vector<std::string> calls;
  FakeLayer bottom("bottom", CanvasRect::whole_canvas(), calls);
  FakeLayer top("top", {-100, -100, 100, 100}, calls);
  OverlayStack stack;
  stack.add(bottom);
  stack.add(top);

  EXPECT_TRUE(stack.press({0, 0}));
  // The top layer goes away mid-touch: the release is still its own.
  top.up = false;
  EXPECT_TRUE(stack.release({0, 0}));
  EXPECT_TRUE(stack.press({300, 0}));
  EXPECT_TRUE(stack.release({0, 0}));
  bottom.up = false;
  EXPECT_FALSE(stack.press({300, 0}));
  EXPECT_FALSE(stack.release({300, 0})) << "nobody took the press";
  EXPECT_EQ(calls, (std::vector<std::string>{"top press", "top release", "bottom press", "bottom release"}));

  calls.clear();
  bottom.up = top.up = true;
  bottom.takes_back = top.takes_back = true;
  EXPECT_TRUE(stack.back());
  top.takes_back = false;
  EXPECT_TRUE(stack.back());
  bottom.takes_back = false;
  EXPECT_FALSE(stack.back());
  EXPECT_EQ(calls, (std::vector<std::string>{"top back", "bottom back"}));
}

// The window's events, through the router first and the game's TouchEvents second, as the window does.
class OverlayRouterTest : public testing::Test {
 protected:
  OverlayRouterTest() : layer_("ad", {-200, -200, 200, 200}, calls_) {
    router_.set_window(box_, 720, 1280);
    game_.set_window(box_, 720, 1280);
  }
  // True when the overlay side took it.
  bool send(const SDL_Event& e) {
    if (router_.handle(e, layer_, game_.touching())) return true;
    game_.handle(e, input_);
    return false;
  }
  static SDL_Event mouse(Uint32 type, Vec2 canvas) {
    SDL_Event e{};
    e.type = type;
    const Vec2 at = Letterbox::fit(720, 1280).to_output(canvas);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(at.y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 canvas) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = (canvas.x + kCanvasWidth / 2) / kCanvasWidth;
    e.tfinger.y = (kCanvasHeight / 2 - canvas.y) / kCanvasHeight;
    return e;
  }

  std::vector<std::string> calls_;
  FakeLayer layer_;
  Letterbox box_ = Letterbox::fit(720, 1280);
  OverlayTouchRouter router_;
  TouchEvents game_;
  Input input_;
};

TEST_F(OverlayRouterTest, ATouchTheOverlayTookIsWhollyItsOwnAndOtherFingersAreSwallowed) {
  EXPECT_TRUE(send(finger(SDL_FINGERDOWN, 7, {0, 0})));
  EXPECT_TRUE(send(finger(SDL_FINGERMOTION, 7, {500, 0})));
  EXPECT_TRUE(send(finger(SDL_FINGERDOWN, 8, {300, 300}))) << "a second finger must not reach the game";
  EXPECT_TRUE(send(mouse(SDL_MOUSEBUTTONDOWN, {300, 300})));
  EXPECT_TRUE(send(finger(SDL_FINGERUP, 8, {300, 300})));
  EXPECT_TRUE(send(finger(SDL_FINGERUP, 7, {0, 0})));
  EXPECT_FALSE(game_.touching());
  EXPECT_EQ(calls_, (std::vector<std::string>{"ad press", "ad release"}));
  // Off the overlay's area the touch is the game's.
  EXPECT_FALSE(send(mouse(SDL_MOUSEBUTTONDOWN, {300, 300})));
  EXPECT_TRUE(game_.touching());
}

TEST_F(OverlayRouterTest, ATouchThatBeganOnTheGameStaysTheGamesWhenAnOverlayComesUp) {
  layer_.up = false;
  EXPECT_FALSE(send(mouse(SDL_MOUSEBUTTONDOWN, {0, 0})));
  layer_.up = true;
  EXPECT_FALSE(send(mouse(SDL_MOUSEMOTION, {10, 0})));
  EXPECT_FALSE(send(mouse(SDL_MOUSEBUTTONUP, {10, 0})));
  EXPECT_FALSE(game_.touching()) << "the game saw its release";
  EXPECT_TRUE(calls_.empty());
}

TEST_F(OverlayRouterTest, TheBackKeyGoesToTheGameUnlessALayerTakesIt) {
  SDL_Event key{};
  key.type = SDL_KEYUP;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  EXPECT_FALSE(send(key));
  layer_.takes_back = true;
  EXPECT_TRUE(send(key));
  key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  EXPECT_TRUE(send(key));
  key.key.keysym.scancode = SDL_SCANCODE_A;
  EXPECT_FALSE(send(key));
  EXPECT_EQ(calls_, (std::vector<std::string>{"ad back", "ad back"}));
}

TEST_F(OverlayRouterTest, AFocusLossForgetsTheOverlaysTouch) {
  EXPECT_TRUE(send(mouse(SDL_MOUSEBUTTONDOWN, {0, 0})));
  router_.cancel();
  EXPECT_FALSE(router_.touching());
  // The next press is judged afresh.
  EXPECT_FALSE(send(mouse(SDL_MOUSEBUTTONDOWN, {300, 300})));
}

}  // namespace
}  // namespace engine
