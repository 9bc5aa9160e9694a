#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_size.h"
#include "engine/ads/banner_ad.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_video_ad.h"

namespace engine {

struct AdapterStatus {
  std::string name;
  bool ready = false;
  std::string description;
};

struct InitializationStatus {
  std::vector<AdapterStatus> adapters;
};

// The advertising SDK as the game sees it. Our simulation implements it; a
// real network's SDK can sit behind the same calls.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  // Starts the SDK; `on_complete` runs on the main thread when it is ready.
  virtual void initialize(std::function<void(const InitializationStatus&)> on_complete) = 0;
  virtual RewardedVideoAd& rewarded_video() = 0;
  virtual std::unique_ptr<BannerAd> create_banner(std::string unit_id, AdSize size, AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> create_interstitial(std::string unit_id) = 0;

 protected:
  AdsSdk() = default;
};

}  // namespace engine
