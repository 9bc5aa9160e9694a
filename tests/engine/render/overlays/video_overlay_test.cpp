// [Overlays][Video] The rewarded video over the game: its countdown on
// screen, the game's button under it out of reach, and the close button that
// pays the reward only once the countdown has run out.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/overlays/video_overlay_view.h"
#include "tests/engine/render/overlays/overlay_test_support.h"

namespace engine::test_support {
namespace {

using View = VideoOverlayView;

// The pixels of one canvas rectangle, as last drawn.
std::vector<Pixel> pixels_in(OffscreenCanvas& canvas, const CanvasRect& rect) {
  const Vec2 top_left = canvas.letterbox().to_output({rect.x0, rect.y1});
  const Vec2 bottom_right = canvas.letterbox().to_output({rect.x1, rect.y0});
  std::vector<Pixel> out;
  for (int y = static_cast<int>(top_left.y); y < static_cast<int>(bottom_right.y); ++y)
    for (int x = static_cast<int>(top_left.x); x < static_cast<int>(bottom_right.x); ++x)
      out.push_back(pixel_at(canvas.surface(), x, y));
  return out;
}

int bright_pixels(const std::vector<Pixel>& pixels) {
  int n = 0;
  for (const Pixel& p : pixels) n += p.r > 200 && p.g > 200 && p.b > 200;
  return n;
}

TEST(VideoCountdownText, WholeSecondsRoundedUpThenEarned) {
  struct Case {
    double seconds_left;
    bool earned;
    const char* text;
  };
  const Case cases[] = {
      {5.0, false, "Reward in 5"},   {4.99, false, "Reward in 5"}, {3.0000001, false, "Reward in 3"},
      {2.5, false, "Reward in 3"},   {0.01, false, "Reward in 1"}, {0.0, false, "Reward in 1"},
      {0.0, true, "Reward earned"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds_left);
    EXPECT_EQ(View::countdown_text({true, c.seconds_left, c.earned}), c.text);
  }
}

class VideoOverlayTest : public OverlayTest {};

TEST_F(VideoOverlayTest, MidCountdownTheVideoCoversTheGameAndShowsTheSecondsLeft) {
  show_video();
  frames(120);  // 3 s left
  ASSERT_EQ(View::countdown_text(ads_->video_overlay()), "Reward in 3");
  draw_with_overlays();
  // The game's white button lies under the video's frame; the backdrop darkens the rest.
  EXPECT_TRUE(near(at({0, 0}), kVideoBlue, 40)) << at({0, 0});
  EXPECT_TRUE(near(at({-350, -600}), kBlack, 30)) << at({-350, -600});
  EXPECT_TRUE(near(at(View::kCloseButton.centre()), kCloseRed)) << at(View::kCloseButton.centre());
  const std::vector<Pixel> three = pixels_in(*canvas_, View::kCountdown);
  EXPECT_GT(bright_pixels(three), 100) << "the countdown's text is drawn";

  frames(30);  // 2.5 s left: still "3", and nothing else moves in the countdown's box
  draw_with_overlays();
  EXPECT_EQ(pixels_in(*canvas_, View::kCountdown), three);
  frames(31);  // under 2 s left
  ASSERT_EQ(View::countdown_text(ads_->video_overlay()), "Reward in 2");
  draw_with_overlays();
  EXPECT_NE(pixels_in(*canvas_, View::kCountdown), three) << "the number follows the countdown";
}

TEST_F(VideoOverlayTest, TheGameUnderTheVideoGetsNoTouchAndNoBackKey) {
  show_video();
  frames(60);
  EXPECT_TRUE(tap_overlays({0, 0}));
  EXPECT_TRUE(tap_overlays({-350, -600}));  // the backdrop, off the video
  EXPECT_TRUE(overlays_->back());
  EXPECT_TRUE(ads_->video_overlay().visible) << "neither a tap on the backdrop nor the back key closes it";
  EXPECT_EQ(video_closes_, 0);
  // Once it is closed the same tap reaches the game again.
  ads_->video_close_pressed();
  frames(2);
  EXPECT_FALSE(tap_overlays({0, 0}));
  EXPECT_FALSE(overlays_->back());
}

TEST_F(VideoOverlayTest, CloseButtonPaysTheRewardOnlyAfterTheCountdown) {
  struct Case {
    int frames_shown;
    int rewards;
  };
  const Case cases[] = {{1, 0}, {150, 0}, {299, 0}, {300, 1}, {420, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames_shown);
    rewards_ = video_closes_ = 0;
    show_video();  // the SDK's one video object, loaded again for each case
    frames(c.frames_shown);
    EXPECT_TRUE(tap_overlays(View::kCloseButton.centre()));
    EXPECT_FALSE(ads_->video_overlay().visible);
    frames(2);
    EXPECT_EQ(rewards_, c.rewards);
    EXPECT_EQ(video_closes_, 1);
  }
}

TEST_F(VideoOverlayTest, APressMustEndOnTheControlItBeganOn) {
  show_video();
  frames(310);
  // Down on the close button, up on the video: neither acts.
  EXPECT_TRUE(overlays_->press(View::kCloseButton.centre()));
  EXPECT_TRUE(overlays_->release({0, 0}));
  // Down on the video, up on the close button: neither acts either.
  EXPECT_TRUE(overlays_->press({0, 0}));
  EXPECT_TRUE(overlays_->release(View::kCloseButton.centre()));
  frames(2);
  EXPECT_TRUE(ads_->video_overlay().visible);
  EXPECT_EQ(left_application_, 0);
  // A finger's width beside the picture still counts.
  EXPECT_TRUE(tap_overlays({View::kCloseButton.x0 - View::kTouchMargin + 2, View::kCloseButton.centre().y}));
  frames(2);
  EXPECT_EQ(rewards_, 1);
}

TEST_F(VideoOverlayTest, ATapOnTheVideoGoesToTheAdvertiser) {
  show_video();
  frames(60);
  EXPECT_TRUE(tap_overlays({0, 100}));
  frames(2);
  EXPECT_EQ(left_application_, 1);
  EXPECT_TRUE(ads_->video_overlay().visible);
}

TEST_F(VideoOverlayTest, ATouchHeldWhileTheVideoEndsStaysTheOverlays) {
  ads_->set_auto_viewer(true);
  show_video();
  frames(200);
  EXPECT_TRUE(overlays_->press({0, 0}));
  frames(200);  // the viewer closes it meanwhile
  ASSERT_FALSE(ads_->video_overlay().visible);
  EXPECT_TRUE(overlays_->release({0, 0})) << "the game never saw the press, so it must not see the release";
  EXPECT_EQ(left_application_, 0);
}

}  // namespace
}  // namespace engine::test_support
