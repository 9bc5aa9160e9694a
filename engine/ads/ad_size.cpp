/*
 * Turns a banner size in dp into whole pixels for one screen. The screen is first converted to dp,
 * the width is settled next because the adaptive height depends on it, and both are rounded to
 * pixels at the end.
 */
#include "engine/ads/ad_size.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int to_px(double dp, double density) { return static_cast<int>(std::lround(dp * density)); }

}  // namespace

PixelSize resolve_banner_size(const AdSize& size, const ScreenMetrics& screen) {
  const double density = screen.density > 0 ? screen.density : 1.0;
  const double screen_w_dp = screen.width_px / density;
  const double screen_h_dp = screen.height_px / density;
  const bool screen_portrait = screen.height_px >= screen.width_px;
  const double width_dp = size.width == AdSize::kFullWidth ? screen_w_dp : std::min<double>(size.width, screen_w_dp);

  double height_dp = size.height;
  switch (size.kind) {
    case AdSize::Kind::fixed:
      break;
    case AdSize::Kind::smart:
      // The classic steps by screen height.
      height_dp = screen_h_dp <= 400 ? 32 : screen_h_dp <= 720 ? 50 : 90;
      break;
    case AdSize::Kind::anchored_adaptive: {
      // About 15 % of the width, at least 50 dp, never more than 90 dp or
      // 15 % of the height of the screen in the asked orientation.
      const bool portrait = size.orientation == AdOrientation::current ? screen_portrait
                                                                        : size.orientation == AdOrientation::portrait;
      const double long_side = std::max(screen_w_dp, screen_h_dp);
      const double short_side = std::min(screen_w_dp, screen_h_dp);
      const double oriented_height = portrait ? long_side : short_side;
      // The inner max keeps the cap at 50 or more, since clamp is undefined when its upper bound
      // is below its lower one.
      const double cap = std::min(90.0, std::max(50.0, std::round(oriented_height * 0.15)));
      // On 1080 x 1920 px at density 3 the screen is 360 x 640 dp: in portrait the cap is 90, 15 %
      // of 360 is 54, and the banner becomes 1080 x 162 px.
      height_dp = std::clamp(std::round(width_dp * 0.15), 50.0, cap);
      break;
    }
  }
  return {to_px(width_dp, density), to_px(height_dp, density)};
}

}  // namespace engine
