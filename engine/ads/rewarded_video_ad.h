#pragma once

#include <string>
#include <string_view>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"

namespace engine {

struct AdReward {
  std::string type;
  double amount = 0.0;
};

// The SDK's one rewarded-video object per process. Events arrive on the main
// thread, between frames.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;

  AdEvent<> on_loaded;
  AdEvent<const std::string&> on_failed_to_load;  // the network's message
  AdEvent<> on_opened;
  AdEvent<> on_started;
  AdEvent<const AdReward&> on_rewarded;
  AdEvent<> on_closed;
  AdEvent<> on_left_application;

  // Asks for a video. Ignored while one is loading or showing.
  virtual void load(const AdRequest& request, std::string_view unit_id) = 0;
  virtual bool is_loaded() const = 0;
  // Shows the loaded video; does nothing when none is loaded.
  virtual void show() = 0;

 protected:
  RewardedVideoAd() = default;
};

}  // namespace engine
