// [Input][Router] The one road from both front ends to the game: the layer
// over the game is offered each touch and the back key first, and a touch
// stays with whoever took its press until it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/touch_router.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::test_support {
namespace {

constexpr Vec2 kOnPlay{0, 0};
constexpr Vec2 kOffPlay{0, 400};

// Takes every press while `up`, and the back key when `takes_back`.
class Cover final : public TouchLayer {
 public:
  bool press(Vec2) override {
    if (up) calls.push_back("press");
    return up;
  }
  bool release(Vec2 p) override {
    calls.push_back("release at " + std::to_string(static_cast<int>(p.y)));
    return true;
  }
  bool back() override { return up && takes_back; }
  std::string covering(Vec2) const override { return up ? "the cover" : ""; }
  bool up = false, takes_back = false;
  std::vector<std::string> calls;
};

class Routing : public CoreTest {
 protected:
  Routing() {
    content.add_scene("Gym", {Node("Play").size(100, 100).button()});
    start();
    node("Play").button()->add_handler({"Play", [this] { ++clicks; }});
  }
  Input& input() { return engine->input(); }

  TouchRouter router;
  Cover cover;
  int clicks = 0;
};

TEST_F(Routing, ATouchTheLayerTookNeverReachesTheGameEvenIfTheLayerGoes) {
  cover.up = true;
  router.press(kOnPlay, &cover, input());
  frames(1);
  cover.up = false;  // the advert closes under the finger
  router.release(std::nullopt, &cover, input());
  frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(engine->input().touch_began());
  EXPECT_EQ(cover.calls, (std::vector<std::string>{"press", "release at 0"})) << "released where it last was";
}

TEST_F(Routing, ATouchThatBeganOnTheGameStaysTheGamesAndASecondPressGoesNowhere) {
  router.press(kOnPlay, &cover, input());
  frames(1);
  cover.up = true;
  router.press(kOffPlay, &cover, input());  // a second finger
  router.move({10, 0}, input());
  router.release(Vec2{10, 0}, &cover, input());
  frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(cover.calls.empty());
}

TEST_F(Routing, TheReleaseIsJudgedWhereItHappens) {
  router.press(kOnPlay, nullptr, input());
  frames(1);
  router.release(kOffPlay, nullptr, input());
  frames(1);
  EXPECT_EQ(clicks, 0) << "released off the button";
}

TEST_F(Routing, ACancelledTouchEndsWhereItWasAndTheNextPressIsJudgedAfresh) {
  cover.up = true;
  router.press(kOnPlay, &cover, input());
  router.cancel(input());
  EXPECT_FALSE(router.touching());
  cover.up = false;
  router.press(kOnPlay, &cover, input());
  frames(1);
  router.cancel(input());
  frames(1);
  EXPECT_FALSE(engine->input().touch_held());
  EXPECT_EQ(cover.calls, (std::vector<std::string>{"press"})) << "a forgotten layer touch gets no release";
}

TEST_F(Routing, TheBackKeyGoesToTheGameUnlessTheLayerUsesIt) {
  struct Case {
    bool up, takes_back, game_sees_it;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(std::to_string(c.up) + std::to_string(c.takes_back));
    cover.up = c.up;
    cover.takes_back = c.takes_back;
    router.back(&cover, input());
    frames(1);
    EXPECT_EQ(engine->input().back_released(), c.game_sees_it);
  }
}

}  // namespace
}  // namespace engine::test_support
