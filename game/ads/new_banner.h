#pragma once

#include <memory>

#include "engine/ads/banner_ad.h"
#include "engine/core/behaviour_type.h"

namespace game {

// The banner controller of each scene: asks for an adaptive banner at the
// bottom when its scene starts and shows it once it has loaded.
class NewBanner final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<NewBanner>& type);

  void start() override;
  void on_destroy() override;

  static void ShowAds_banner(engine::Engine& engine);
  static void HideAds(engine::Engine& engine);

 private:
  void request_banner();
  std::unique_ptr<engine::BannerAd> bannerView;
};

}  // namespace game
