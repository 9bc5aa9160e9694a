#pragma once

#include <memory>

#include "engine/ads/fullscreen_advert.h"
#include "engine/ads/rewarded_video_ad.h"

namespace engine {

class AdsSimulation;

class SimulatedRewardedVideo final : public RewardedVideoAd {
 public:
  explicit SimulatedRewardedVideo(std::weak_ptr<AdsSimulation> simulation);

  void load(const AdRequest& request, std::string_view unit_id) override;
  bool is_loaded() const override;
  void show() override;

 private:
  // Called by the viewer; completed decides whether the reward is raised.
  void finish(bool completed);
  void clicked();

  // Events posted for this object are raised only while it lives.
  FullScreenAdvert advert_;
};

}  // namespace engine
