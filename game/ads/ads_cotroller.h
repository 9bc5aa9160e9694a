#pragma once

#include <memory>

#include "engine/ads/ad_request.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/core/behaviour_type.h"

namespace game {

// The interstitial controller: one for the whole run, it keeps an
// interstitial loaded and shows it when the gym asks.
class AdsCotroller final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AdsCotroller>& type);

  void awake() override;
  void start() override;
  void on_destroy() override;

  // Shows the interstitial if one has loaded; otherwise nothing happens.
  static void ShowAds(engine::Engine& engine);

 private:
  void request_interstitial();

  std::unique_ptr<engine::InterstitialAd> interstitial;
  std::optional<engine::AdRequest> request;
};

}  // namespace game
