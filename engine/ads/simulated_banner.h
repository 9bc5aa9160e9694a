/*
 * Declares the simulated banner, whose position, size and hidden flag live in a placement handed
 * to the simulation, and whose taps come back through pressed().
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ads/ad_size.h"
#include "engine/ads/banner_ad.h"

namespace engine {

class AdsSimulation;
struct BannerPlacement;

class SimulatedBanner final : public BannerAd {
 public:
  SimulatedBanner(std::weak_ptr<AdsSimulation> simulation, std::string unit_id, AdPosition position,
                  PixelSize size);
  ~SimulatedBanner() override;

  void load(const AdRequest& request) override;
  void show() override;
  void hide() override;
  void destroy() override;
  int height_in_pixels() const override;
  int width_in_pixels() const override;

 private:
  void pressed();

  std::weak_ptr<AdsSimulation> simulation_;
  std::string unit_id_;
  std::shared_ptr<BannerPlacement> placement_;
  // Posted events hold this weakly; once destroy() resets it, they are dropped and load() and
  // show() do nothing.
  std::shared_ptr<const char> life_ = std::make_shared<const char>('b');
};

}  // namespace engine
