// The on-screen adverts as state for the renderer and the input model, with
// a player (not the auto viewer) pressing the buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ads/ads_test_support.h"

namespace {

using namespace ads_test;

// Drives full-screen videos, interstitials and banners through load, show, press and close, and
// compares the overlay state with the events the handlers receive. The two move at different
// times: overlay state changes as soon as a call is made, while events arrive when the next frame
// is stepped. Tests therefore read the overlay right after a press but step at least one frame
// before reading the log. The fixture here starts each test with a video already showing and its
// countdown untouched.
class VideoOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record(video(), f.events);
    video().load(plain_request(), "unit/rewarded");
    // 30 frames are 0.5 s, exactly the default latency. One frame fewer would leave the video
    // unloaded and the assertion would stop the test.
    f.frames(30);
    ASSERT_TRUE(video().is_loaded());
    video().show();
    // Drops "loaded" only. The events from show are still waiting for the next frame, so tests see
    // "opened" and "started" after this.
    f.events.lines.clear();
  }
  engine::RewardedVideoAd& video() { return f.ads->rewarded_video(); }

  AdsFixture f;
};

TEST_F(VideoOverlayTest, CountsDownInGameTimeAndWaitsForThePlayer) {
  // This is a copy of the state at one moment. It does not follow the countdown, so it has to be
  // fetched again after frames are stepped.
  engine::VideoOverlay overlay = f.ads->video_overlay();
  EXPECT_TRUE(overlay.visible);
  EXPECT_DOUBLE_EQ(overlay.seconds_left, 5.0);
  EXPECT_FALSE(overlay.reward_earned);
  EXPECT_FALSE(video().is_loaded()) << "a shown video is used up";

  f.frames(60);
  EXPECT_NEAR(f.ads->video_overlay().seconds_left, 4.0, 1e-9);
  f.frames(600);  // no auto viewer: the video stays up until the player closes it
  overlay = f.ads->video_overlay();
  EXPECT_TRUE(overlay.visible);
  // The countdown stops at exactly zero, although 660 frames, or 11 s, have passed for a 5 s
  // video.
  EXPECT_EQ(overlay.seconds_left, 0.0);
  EXPECT_TRUE(overlay.reward_earned);
  // The reward is already marked as earned on the overlay, but its event is held back until the
  // player closes the video.
  EXPECT_EQ(f.events.names(), (std::vector<std::string>{"opened", "started"}));
}

// The reward depends on the full 5 s having been shown: 300 frames of 1/60 s earn it and 299 do
// not. When earned, "rewarded" comes before "closed", so a game can grant it before it handles the
// close.
TEST_F(VideoOverlayTest, CloseBeforeOrAfterTheCountdown) {
  struct Case {
    int frames_before_close;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {1, {"opened", "started", "closed"}},
      {299, {"opened", "started", "closed"}},  // 1/60 s short
      {300, {"opened", "started", "rewarded coins 10", "closed"}},
      {1000, {"opened", "started", "rewarded coins 10", "closed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames_before_close);
    // Each row needs its own clock, log and video, so the fixture's own video is left alone and a
    // new AdsFixture is used.
    AdsFixture g;
    record(g.ads->rewarded_video(), g.events);
    g.ads->rewarded_video().load(plain_request(), "unit/rewarded");
    g.frames(30);
    g.ads->rewarded_video().show();
    g.frames(c.frames_before_close);
    g.ads->video_close_pressed();
    EXPECT_FALSE(g.ads->video_overlay().visible);
    // The close has already hidden the overlay, but its events are delivered only as frames are
    // stepped.
    g.frames(2);
    std::vector<std::string> names = g.events.names();
    names.erase(names.begin());  // "loaded"
    EXPECT_EQ(names, c.events);
  }
}

// A tap on the advert is reported but does not end it: the overlay stays up and the countdown is
// not closed early.
TEST_F(VideoOverlayTest, TappingTheAdvertLeavesTheApplication) {
  f.frames(10);
  f.ads->fullscreen_ad_pressed();
  f.frames(1);
  EXPECT_EQ(f.events.names().back(), "left_application");
  EXPECT_TRUE(f.ads->video_overlay().visible);
}

TEST_F(VideoOverlayTest, ClosedVideoCanBeLoadedAgainFromItsClosedHandler) {
  // What the game does: the closed handler asks for the next video at once.
  video().on_closed.subscribe([&] { video().load(plain_request(), "unit/rewarded"); });
  f.frames(300);
  f.ads->video_close_pressed();
  // This one frame delivers "closed" and runs the handler that loads again. A load made while a
  // video is showing is ignored, so the video must already count as closed when its handlers run.
  f.frames(1);
  EXPECT_EQ(f.events.names().back(), "closed");
  // The new load starts in the frame above and takes the usual 30 frames from there.
  f.frames(30);
  EXPECT_EQ(f.events.names().back(), "loaded");
  EXPECT_TRUE(video().is_loaded());
}

// The close delay is 1 s, or 60 frames. The early press comes at frame 30; one more frame and then
// 29 bring the total to exactly 60, where the overlay becomes closable.
TEST(InterstitialOverlayTest, ClosableOnlyAfterItsDelay) {
  AdsFixture f;
  auto interstitial = f.ads->create_interstitial("unit/interstitial");
  record_common(*interstitial, f.events);
  interstitial->load(plain_request());
  f.frames(30);
  interstitial->show();
  EXPECT_FALSE(interstitial->is_loaded());
  EXPECT_EQ(f.ads->interstitial_overlay().visible, true);
  EXPECT_EQ(f.ads->interstitial_overlay().closable, false);
  EXPECT_FALSE(f.ads->video_overlay().visible);

  f.frames(30);
  f.ads->interstitial_close_pressed();  // too early: nothing happens
  f.frames(1);
  EXPECT_TRUE(f.ads->interstitial_overlay().visible);
  f.frames(29);
  EXPECT_TRUE(f.ads->interstitial_overlay().closable);
  f.ads->interstitial_close_pressed();
  EXPECT_FALSE(f.ads->interstitial_overlay().visible);
  f.frames(1);
  // A single "closed" shows that the early press was dropped, not remembered until the delay had
  // passed.
  EXPECT_EQ(f.events.names(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST(InterstitialOverlayTest, OneFullScreenAdvertAtATime) {
  AdsFixture f;
  auto interstitial = f.ads->create_interstitial("unit/interstitial");
  record_common(*interstitial, f.events);
  interstitial->load(plain_request());
  f.ads->rewarded_video().load(plain_request(), "unit/rewarded");
  f.frames(30);
  interstitial->show();
  f.ads->rewarded_video().show();  // refused while the interstitial is up
  // A refused show does not use the advert up. It stays loaded, which lets the same video be shown
  // at the end of this test.
  EXPECT_TRUE(f.ads->rewarded_video().is_loaded());
  EXPECT_FALSE(f.ads->video_overlay().visible);

  // Destroying the interstitial while it shows takes its overlay away, silently.
  interstitial->destroy();
  EXPECT_FALSE(f.ads->interstitial_overlay().visible);
  f.frames(120);
  // No "closed" and no "opening" either: the interstitial was shown and destroyed before any frame
  // was stepped, so its pending event is never delivered. The video is not recorded here, so this
  // "loaded" is the interstitial's.
  EXPECT_EQ(f.events.names(), (std::vector<std::string>{"loaded"}));
  f.ads->rewarded_video().show();
  EXPECT_TRUE(f.ads->video_overlay().visible);
}

class BannerStripTest : public ::testing::Test {
 protected:
  // The caller owns the banner. Held as a local in the test body, it is destroyed before the
  // fixture and its ads object.
  std::unique_ptr<engine::BannerAd> adaptive_bottom() {
    return f.ads->create_banner(
        "unit/banner", engine::AdSize::current_orientation_anchored_adaptive(engine::AdSize::kFullWidth),
        engine::AdPosition::bottom);
  }
  AdsFixture f;
};

TEST_F(BannerStripTest, ShowsOnceLoadedUntilHiddenOrDestroyed) {
  auto banner = adaptive_bottom();
  // 1080 px across at 3 px per dp: 360 dp wide, 54 dp (162 px) high.
  EXPECT_EQ(banner->width_in_pixels(), 1080);
  // The size is known from the screen alone, before anything is loaded, so a game can lay out
  // around the banner early.
  EXPECT_EQ(banner->height_in_pixels(), 162);
  banner->show();
  EXPECT_FALSE(f.ads->banner_strip().visible) << "shown before it has an advert";
  banner->load(plain_request());
  f.frames(30);
  engine::BannerStrip strip = f.ads->banner_strip(engine::ScreenEdge::bottom);
  EXPECT_TRUE(strip.visible);
  EXPECT_DOUBLE_EQ(strip.height, 108.0);  // canvas units: 162 px of 1080 across 720 units
  EXPECT_DOUBLE_EQ(strip.width, 720.0);
  EXPECT_FALSE(f.ads->banner_strip(engine::ScreenEdge::top).visible);

  banner->hide();
  EXPECT_FALSE(f.ads->banner_strip().visible);
  // Hiding keeps the loaded advert, so show brings the strip back at once without another load or
  // frame.
  banner->show();
  EXPECT_TRUE(f.ads->banner_strip().visible);
  banner->destroy();
  EXPECT_FALSE(f.ads->banner_strip().visible);
  banner->show();  // after destroy, nothing comes back
  EXPECT_FALSE(f.ads->banner_strip().visible);
}

TEST_F(BannerStripTest, ALoadedBannerShowsWithoutAShowCallAndAFailedRefreshKeepsIt) {
  auto banner = adaptive_bottom();
  // A log of its own, outside the AdsFixture, so its frame number stays 0. Only names are
  // compared, which leave the frame out.
  EventLog events;
  record_common(*banner, events);
  banner->load(plain_request());
  f.frames(30);
  EXPECT_TRUE(f.ads->banner_strip().visible);
  // The mode is changed after the first load has finished, so only the refresh fails. The failure
  // is reported, but the advert from the first load stays on screen.
  f.ads->set_network_mode(engine::AdNetworkMode::fail);
  banner->load(plain_request());
  f.frames(30);
  EXPECT_EQ(events.names(), (std::vector<std::string>{"loaded", "failed_to_load Network error"}));
  EXPECT_TRUE(f.ads->banner_strip().visible);
}

TEST_F(BannerStripTest, TappingTheBannerOpensAndReturns) {
  auto banner = adaptive_bottom();
  EventLog events;
  record_common(*banner, events);
  f.ads->banner_pressed();  // nothing on screen yet
  banner->load(plain_request());
  f.frames(30);
  f.ads->banner_pressed();
  f.frames(1);
  // One press gives the whole trip out and back within a single frame, in this order. The press
  // made before the load left nothing behind.
  EXPECT_EQ(events.names(), (std::vector<std::string>{"loaded", "opening", "left_application", "closed"}));
}

}  // namespace
