/*
 * Stacks the overlays from bottom to top. The order of the add calls matters: later layers cover
 * earlier ones and are offered input first.
 */
#include "engine/render/overlays/platform_overlays.h"

namespace engine {

PlatformOverlays::PlatformOverlays(SimulatedAds& ads, SimulatedGameServices& services)
    : bottom_banner_(ads, ScreenEdge::bottom),
      top_banner_(ads, ScreenEdge::top),
      services_screen_(services),
      interstitial_(ads),
      video_(ads) {
  stack_.add(bottom_banner_);
  stack_.add(top_banner_);
  stack_.add(services_screen_);
  stack_.add(interstitial_);
  stack_.add(video_);
  stack_.add(notice_);
}

}  // namespace engine
