/*
 * Declares an interstitial ad that has its unit id from construction and takes the simulation as a
 * weak pointer, so passing it in does not keep the simulation alive.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ads/fullscreen_advert.h"
#include "engine/ads/interstitial_ad.h"

namespace engine {

class AdsSimulation;

class SimulatedInterstitial final : public InterstitialAd {
 public:
  SimulatedInterstitial(std::weak_ptr<AdsSimulation> simulation, std::string unit_id);
  ~SimulatedInterstitial() override;

  void load(const AdRequest& request) override;
  bool is_loaded() const override;
  void show() override;
  void destroy() override;

 private:
  void finish();
  void clicked();

  std::string unit_id_;
  FullScreenAdvert advert_;
};

}  // namespace engine
