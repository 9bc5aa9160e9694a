// [Overlays][Banner] The banner strip lies against the bottom of the canvas,
// inside the letterbox whatever the output's shape, and takes only the
// touches that land on it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/banner_ad.h"
#include "engine/render/overlays/banner_overlay_view.h"
#include "tests/engine/render/overlays/overlay_test_support.h"

namespace engine::test_support {
namespace {

// Shows a simulated banner over the grey game scene and checks it by pixel colour, by what press
// and release return, and by how often the opening event fires. Each fixture test starts with
// show_banner, which loads the banner, runs frames until it is up and stores its strip; the
// strip's height then tells where to sample and tap. Placement is checked in output pixels,
// touches in canvas units with y growing upward. The last test needs no fixture and checks the
// strip's rectangle directly.
class BannerOverlayTest : public OverlayTest {
 protected:
  void show_banner(AdPosition position = AdPosition::bottom) {
    banner_ = ads_->create_banner("unit/banner", AdSize::current_orientation_anchored_adaptive(AdSize::kFullWidth),
                                  position);
    banner_->on_opening.subscribe([this] { ++openings_; });
    banner_->load(AdRequestBuilder().build());
    // 40 frames of 1/60 s are about 0.67 s, enough to outlast the fixture's 0.5 s ad latency.
    frames(40);
    strip_ = ads_->banner_strip(position == AdPosition::top ? ScreenEdge::top : ScreenEdge::bottom);
    // A failed ASSERT leaves only this helper, so the calling test would still run on. The height
    // check keeps taps 10 units inside the strip's edge on the banner.
    ASSERT_TRUE(strip_.visible);
    ASSERT_GT(strip_.height, 40);
  }
  Pixel output_pixel(float x, float y) {
    return pixel_at(canvas_->surface(), static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
  }

  // Destroyed before the base destructor resets ads_, so the banner goes before the SDK that
  // created it.
  std::unique_ptr<BannerAd> banner_;
  BannerStrip strip_;
  int openings_ = 0;
};

struct OutputCase {
  friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int width, height;
};

class BannerPlacementTest : public BannerOverlayTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(BannerPlacementTest, TheStripLiesAtTheCanvasBottomInsideTheLetterbox) {
  show_banner();
  draw_with_overlays(GetParam().width, GetParam().height);
  const Letterbox box = canvas_->letterbox();
  const float bottom = box.top + box.height;  // the canvas's lower edge, in output pixels
  const float centre = box.left + box.width / 2;
  // The strip's height is in canvas units, hence the scale: on 360x900 the scale is 0.5, so 100
  // units would cover 50 pixels.
  const float strip_top = bottom - static_cast<float>(strip_.height) * box.scale;

  EXPECT_TRUE(near(output_pixel(centre, bottom - 2), kBannerGreen)) << output_pixel(centre, bottom - 2);
  EXPECT_TRUE(near(output_pixel(centre, strip_top + 2), kBannerGreen)) << output_pixel(centre, strip_top + 2);
  EXPECT_TRUE(near(output_pixel(centre, strip_top - 2), kGameGrey)) << output_pixel(centre, strip_top - 2);
  EXPECT_TRUE(near(output_pixel(box.left + 2, bottom - 2), kBannerGreen)) << "full width";
  // Nothing of it spills into the bars.
  if (bottom + 2 < static_cast<float>(GetParam().height)) {
    EXPECT_EQ(output_pixel(centre, bottom + 2), kBlack);
  }
  // With at least 2 pixels of bar, the sampled column cannot be negative.
  if (box.left >= 2) {
    EXPECT_EQ(output_pixel(box.left - 2, bottom - 2), kBlack);
  }
}

// "canvas" and "window" fit exactly and skip the bar checks; "wide" has 140-pixel side bars,
// "tall" 160 above and below, "small_tall" 130 at half scale.
INSTANTIATE_TEST_SUITE_P(Outputs, BannerPlacementTest,
                         testing::Values(OutputCase{"canvas", 720, 1280}, OutputCase{"wide", 1000, 1280},
                                         OutputCase{"tall", 720, 1600}, OutputCase{"small_tall", 360, 900},
                                         OutputCase{"window", 540, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerOverlayTest, ATapOnTheBannerOpensTheAdvertAndATapAboveItReachesTheGame) {
  show_banner();
  const float strip_top = -kCanvasHeight / 2 + static_cast<float>(strip_.height);
  EXPECT_TRUE(tap_overlays({0, strip_top - 10}));
  // The opening is counted in a callback, so frames run before the count is read.
  frames(2);
  EXPECT_EQ(openings_, 1);
  EXPECT_FALSE(tap_overlays({0, strip_top + 10}));
  EXPECT_FALSE(overlays_->back()) << "a banner leaves the back key to the game";
  // Down on the banner, up above it: the touch is the banner's, but it opens nothing.
  EXPECT_TRUE(overlays_->press({0, strip_top - 10}));
  EXPECT_TRUE(overlays_->release({0, strip_top + 100}));
  frames(2);
  EXPECT_EQ(openings_, 1);
}

TEST_F(BannerOverlayTest, ATopBannerHangsFromTheCanvasTop) {
  show_banner(AdPosition::top);
  // This output has a 160-pixel bar on top, so the canvas top is not the output's top.
  draw_with_overlays(720, 1600);
  const float top = kCanvasHeight / 2;
  EXPECT_TRUE(near(at({0, top - 4}), kBannerGreen)) << at({0, top - 4});
  EXPECT_TRUE(near(at({0, -kCanvasHeight / 2 + 4}), kGameGrey)) << "nothing at the bottom";
  EXPECT_TRUE(tap_overlays({0, top - 10}));
  EXPECT_FALSE(tap_overlays({0, -kCanvasHeight / 2 + 10}));
  frames(2);
  EXPECT_EQ(openings_, 1);
}

TEST_F(BannerOverlayTest, AHiddenBannerIsNeitherDrawnNorTouched) {
  show_banner();
  banner_->hide();
  // No frame runs after hide(), so hiding has to show in the very next draw and tap.
  draw_with_overlays();
  EXPECT_TRUE(near(at({0, -kCanvasHeight / 2 + 4}), kGameGrey)) << at({0, -kCanvasHeight / 2 + 4});
  EXPECT_FALSE(tap_overlays({0, -kCanvasHeight / 2 + 4}));
}

TEST_F(BannerOverlayTest, AFullScreenAdvertTakesTheTouchThatLandsOnTheBanner) {
  show_banner();
  show_video();
  EXPECT_TRUE(tap_overlays({0, -kCanvasHeight / 2 + 10}));
  frames(2);
  EXPECT_EQ(openings_, 0);
}

// Width 320 gives -160 to 160, while 2000 is cut to 720. Height is measured inward from the edge:
// 50 at the bottom spans -640 to -590, 90 at the top 550 to 640.
TEST(BannerStripRect, NarrowBannersAreCentredAndTopBannersHangFromTheTop) {
  const CanvasRect bottom = BannerOverlayView::strip_rect({true, 50, 320}, ScreenEdge::bottom);
  EXPECT_FLOAT_EQ(bottom.x0, -160);
  EXPECT_FLOAT_EQ(bottom.x1, 160);
  EXPECT_FLOAT_EQ(bottom.y0, -kCanvasHeight / 2);
  EXPECT_FLOAT_EQ(bottom.y1, -kCanvasHeight / 2 + 50);
  const CanvasRect top = BannerOverlayView::strip_rect({true, 90, 2000}, ScreenEdge::top);
  EXPECT_FLOAT_EQ(top.width(), kCanvasWidth) << "never wider than the canvas";
  EXPECT_FLOAT_EQ(top.y1, kCanvasHeight / 2);
  EXPECT_FLOAT_EQ(top.y0, kCanvasHeight / 2 - 90);
}

}  // namespace
}  // namespace engine::test_support
