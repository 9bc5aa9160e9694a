#pragma once

#include <string>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"

namespace engine {

// A full-screen advert, shown once per load. Events arrive on the main thread,
// between frames.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  AdEvent<> on_loaded;
  AdEvent<const std::string&> on_failed_to_load;
  AdEvent<> on_opening;
  AdEvent<> on_closed;
  AdEvent<> on_left_application;

  virtual void load(const AdRequest& request) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  // Later calls do nothing and no more events arrive.
  virtual void destroy() = 0;

 protected:
  InterstitialAd() = default;
};

}  // namespace engine
