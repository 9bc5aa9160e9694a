#include "engine/render/overlays/platform_overlays.h"

namespace engine {

PlatformOverlays::PlatformOverlays(SimulatedAds& ads, SimulatedGameServices& services)
    : banner_(ads), services_screen_(services), interstitial_(ads), video_(ads) {
  stack_.add(banner_);
  stack_.add(services_screen_);
  stack_.add(interstitial_);
  stack_.add(video_);
}

}  // namespace engine
