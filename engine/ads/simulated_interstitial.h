/*
 * Declares the simulated interstitial: its slot holds the load state, and the simulation is held
 * weakly so an advert may outlive it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ads/ad_slot.h"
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

  std::weak_ptr<AdsSimulation> simulation_;
  std::string unit_id_;
  std::shared_ptr<AdSlot> slot_ = std::make_shared<AdSlot>();
  // Null after destroy(), which is how the other methods know the advert is retired.
  std::shared_ptr<const char> life_ = std::make_shared<const char>('i');
};

}  // namespace engine
