#pragma once

#include "engine/render/overlay_stack.h"
#include "engine/render/overlays/banner_overlay_view.h"
#include "engine/render/overlays/interstitial_overlay_view.h"
#include "engine/render/overlays/notice_overlay_view.h"
#include "engine/render/overlays/services_screen_view.h"
#include "engine/render/overlays/video_overlay_view.h"

namespace engine {

class SimulatedAds;
class SimulatedGameServices;

// Everything one launch's advertising SDK and game services put on screen,
// bottom to top: the banners (bottom and top edges), the services' screen,
// the interstitial, the rewarded video, and the platform's notice on top.
// Lives as long as the SDK and the services it draws.
class PlatformOverlays final : public OverlayLayer {
 public:
  PlatformOverlays(SimulatedAds& ads, SimulatedGameServices& services);
  PlatformOverlays(const PlatformOverlays&) = delete;
  PlatformOverlays& operator=(const PlatformOverlays&) = delete;

  void draw(OverlayPainter& painter) override { stack_.draw(painter); }
  bool press(Vec2 canvas_point) override { return stack_.press(canvas_point); }
  bool release(Vec2 canvas_point) override { return stack_.release(canvas_point); }
  bool back() override { return stack_.back(); }
  std::string covering(Vec2 canvas_point) const override { return stack_.covering(canvas_point); }
  // Where the notice comes from; null: none is drawn.
  void set_platform(const Platform* platform) { notice_.set_platform(platform); }

 private:
  BannerOverlayView bottom_banner_;
  BannerOverlayView top_banner_;
  ServicesScreenView services_screen_;
  InterstitialOverlayView interstitial_;
  VideoOverlayView video_;
  NoticeOverlayView notice_;
  OverlayStack stack_;
};

}  // namespace engine
