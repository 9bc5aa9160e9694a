// [Window][Input] The window's events, decoded once and routed overlays first:
// a touch an overlay took is wholly its own, one that began on the game stays
// the game's, and other fingers meanwhile go nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/window/touch_events.h"
#include "tests/engine/render/fake_layer.h"

namespace engine {
namespace {

// Sends hand-made SDL events through TouchEvents with one fake layer above the game, and reads
// what the layer was told from calls_. The layer covers -200 to 200 both ways on the canvas, so
// {0, 0} is on it and {300, 300} is off it.
class TouchEventsOverlayTest : public testing::Test {
 protected:
  TouchEventsOverlayTest() : layer_("ad", {-200, -200, 200, 200}, calls_) { touch_.set_window(box_, 720, 1280); }
  bool send(const SDL_Event& e) { return touch_.handle(e, &layer_, input_); }
  bool layer_holds() const { return touch_.router().layer_holds_touch(); }
  // Not the plain opposite of layer_holds(): with no touch at all, both are false.
  bool game_holds() const { return touch_.router().touching() && !touch_.router().layer_holds_touch(); }

  static SDL_Event mouse(Uint32 type, Vec2 canvas) {
    SDL_Event e{};
    e.type = type;
    // Mouse events carry window pixels, so the canvas point goes through the same letterbox as the
    // window's.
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
    // SDL gives fingers as fractions of the window with y downwards, while the canvas has its
    // origin in the middle and y upwards: {0, 0} becomes 0.5, 0.5. With no letterbox step, this
    // holds only for a window shaped like the canvas.
    e.tfinger.x = (canvas.x + kCanvasWidth / 2) / kCanvasWidth;
    e.tfinger.y = (kCanvasHeight / 2 - canvas.y) / kCanvasHeight;
    return e;
  }

  // Declared before layer_, which is handed it on construction; members are built in this order.
  std::vector<std::string> calls_;
  FakeLayer layer_;
  Letterbox box_ = Letterbox::fit(720, 1280);
  TouchEvents touch_;
  Input input_;
};

TEST_F(TouchEventsOverlayTest, ATouchTheOverlayTookIsWhollyItsOwnAndOtherFingersAreSwallowed) {
  send(finger(SDL_FINGERDOWN, 7, {0, 0}));
  EXPECT_TRUE(layer_holds());
  // Leaving the layer's area does not pass the touch to the game.
  send(finger(SDL_FINGERMOTION, 7, {500, 0}));
  send(finger(SDL_FINGERDOWN, 8, {300, 300}));  // a second finger must not reach the game
  send(mouse(SDL_MOUSEBUTTONDOWN, {300, 300}));
  send(finger(SDL_FINGERUP, 8, {300, 300}));
  EXPECT_TRUE(layer_holds()) << "only the finger that began the touch ends it";
  send(finger(SDL_FINGERUP, 7, {0, 0}));
  EXPECT_FALSE(touch_.router().touching());
  EXPECT_EQ(calls_, (std::vector<std::string>{"ad press", "ad release"}));
  // Off the overlay's area the touch is the game's.
  send(mouse(SDL_MOUSEBUTTONDOWN, {300, 300}));
  EXPECT_TRUE(game_holds());
}

TEST_F(TouchEventsOverlayTest, ATouchThatBeganOnTheGameStaysTheGamesWhenAnOverlayComesUp) {
  layer_.up = false;
  send(mouse(SDL_MOUSEBUTTONDOWN, {0, 0}));
  // The layer now covers the point pressed, yet the touch must not change hands.
  layer_.up = true;
  send(mouse(SDL_MOUSEMOTION, {10, 0}));
  EXPECT_TRUE(game_holds());
  send(mouse(SDL_MOUSEBUTTONUP, {10, 0}));
  EXPECT_FALSE(touch_.router().touching()) << "the game saw its release";
  EXPECT_TRUE(calls_.empty());
}

TEST_F(TouchEventsOverlayTest, TheBackKeyGoesToTheGameUnlessALayerTakesIt) {
  SDL_Event key{};
  key.type = SDL_KEYUP;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  // True means the key was handled, not that a layer took it; calls_ tells the two apart.
  EXPECT_TRUE(send(key));
  EXPECT_TRUE(calls_.empty()) << "no layer wanted it: the game's";
  layer_.takes_back = true;
  EXPECT_TRUE(send(key));
  key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  EXPECT_TRUE(send(key));
  key.key.keysym.scancode = SDL_SCANCODE_A;
  EXPECT_FALSE(send(key));
  EXPECT_EQ(calls_, (std::vector<std::string>{"ad back", "ad back"}));
}

TEST_F(TouchEventsOverlayTest, AFocusLossForgetsTheOverlaysTouch) {
  send(mouse(SDL_MOUSEBUTTONDOWN, {0, 0}));
  EXPECT_TRUE(layer_holds());
  // Without this, the press below would count as a second touch and be swallowed.
  touch_.cancel(input_);
  EXPECT_FALSE(touch_.router().touching());
  // The next press is judged afresh.
  send(mouse(SDL_MOUSEBUTTONDOWN, {300, 300}));
  EXPECT_TRUE(game_holds());
  EXPECT_EQ(calls_, (std::vector<std::string>{"ad press"})) << "a forgotten touch is never released on the layer";
}

}  // namespace
}  // namespace engine
