#pragma once

#include <string>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"

namespace engine {

// A banner view placed at a screen position. It shows by itself once loaded,
// unless hidden. Events arrive on the main thread, between frames.
class BannerAd {
 public:
  virtual ~BannerAd() = default;

  AdEvent<> on_loaded;
  AdEvent<const std::string&> on_failed_to_load;
  AdEvent<> on_opening;  // the player tapped it
  AdEvent<> on_closed;   // back from the advertiser's page
  AdEvent<> on_left_application;

  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Removes the banner from the screen for good; later calls do nothing.
  virtual void destroy() = 0;
  virtual int height_in_pixels() const = 0;
  virtual int width_in_pixels() const = 0;

 protected:
  BannerAd() = default;
};

}  // namespace engine
