// [Overlays][Interstitial] The interstitial covers the game; its close button
// appears, and works, only once the SDK lets it be closed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/interstitial_ad.h"
#include "engine/render/overlays/interstitial_overlay_view.h"
#include "tests/engine/render/overlays/overlay_test_support.h"

namespace engine::test_support {
namespace {

using View = InterstitialOverlayView;

// Shows a loaded interstitial and counts how often it closes. The fixture sets the closing delay
// to 1 s, or 60 frames, so each test picks its side of that limit by the number of frames it runs.
class InterstitialOverlayTest : public OverlayTest {
 protected:
  void show_interstitial() {
    interstitial_ = ads_->create_interstitial("unit/interstitial");
    interstitial_->on_closed.subscribe([this] { ++closes_; });
    interstitial_->load(AdRequestBuilder().build());
    // 40 frames are about 0.67 s, past the 0.5 s load latency.
    frames(40);
    ASSERT_TRUE(interstitial_->is_loaded());
    interstitial_->show();
    ASSERT_TRUE(ads_->interstitial_overlay().visible);
  }

  std::unique_ptr<InterstitialAd> interstitial_;
  int closes_ = 0;
};

TEST_F(InterstitialOverlayTest, TheCloseButtonShowsAndWorksOnlyOnceClosable) {
  show_interstitial();
  // Only 10 of the 60 frames have passed, so the advert cannot be closed yet.
  frames(10);
  ASSERT_FALSE(ads_->interstitial_overlay().closable);
  draw_with_overlays();
  EXPECT_TRUE(near(at(View::kCloseButton.centre()), kVideoBlue)) << "no close button yet";
  EXPECT_TRUE(near(at({0, 0}), kVideoBlue)) << "the game's button is covered";
  // The press is still swallowed while the button is missing; otherwise it would fall through to
  // the game.
  EXPECT_TRUE(tap_overlays(View::kCloseButton.centre()));
  EXPECT_TRUE(overlays_->back());
  frames(2);
  EXPECT_TRUE(ads_->interstitial_overlay().visible) << "neither the corner nor the back key closes it early";

  // With the 12 frames already run this makes 72, or 1.2 s, past the limit.
  frames(60);
  ASSERT_TRUE(ads_->interstitial_overlay().closable);
  draw_with_overlays();
  EXPECT_TRUE(near(at(View::kCloseButton.centre()), kCloseRed)) << at(View::kCloseButton.centre());
  EXPECT_TRUE(tap_overlays({0, 0}));
  EXPECT_TRUE(ads_->interstitial_overlay().visible) << "a tap on the advert itself does not close it";
  EXPECT_TRUE(tap_overlays(View::kCloseButton.centre()));
  // The close event is counted only when the queue runs, so frames must pass before closes_ is
  // checked.
  frames(2);
  EXPECT_FALSE(ads_->interstitial_overlay().visible);
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(game_clicks_, 0);
}

TEST_F(InterstitialOverlayTest, TheBackKeyClosesItOnceClosable) {
  show_interstitial();
  frames(70);
  EXPECT_TRUE(overlays_->back());
  frames(2);
  EXPECT_FALSE(ads_->interstitial_overlay().visible);
  EXPECT_EQ(closes_, 1);
  EXPECT_FALSE(overlays_->back()) << "the next back key is the game's";
}

}  // namespace
// Until the close button shows, the countdown in its corner says how long, in
// whole seconds rounded up, and never says 0.
TEST(InterstitialCountdownTest, WholeSecondsUntilItMayBeClosed) {
  // 2.0000001 must give 2, not 3, so a plain ceiling is not enough: tiny rounding errors in the
  // clock are forgiven. At 0.0 the text stays at 1.
  struct Case {
    double seconds_left;
    const char* text;
  } cases[] = {{3.0, "Close in 3"}, {2.5, "Close in 3"}, {2.0000001, "Close in 2"}, {0.01, "Close in 1"}, {0.0, "Close in 1"}};
  for (const Case& c : cases) EXPECT_EQ(InterstitialOverlayView::countdown_text(c.seconds_left), c.text) << c.seconds_left;
}

}  // namespace engine::test_support
