/*
 * Declares the rewarded video object; its slot and life token are created with it and last until
 * it is destroyed, with no earlier way to retire it.
 */
#pragma once

#include <memory>

#include "engine/ads/ad_slot.h"
#include "engine/ads/rewarded_video_ad.h"

namespace engine {

class AdsSimulation;

class SimulatedRewardedVideo final : public RewardedVideoAd {
 public:
  explicit SimulatedRewardedVideo(std::weak_ptr<AdsSimulation> simulation);
  ~SimulatedRewardedVideo() override;

  void load(const AdRequest& request, std::string_view unit_id) override;
  bool is_loaded() const override;
  void show() override;

 private:
  // Called by the viewer; completed decides whether the reward is raised.
  void finish(bool completed);
  void clicked();

  std::weak_ptr<AdsSimulation> simulation_;
  std::shared_ptr<AdSlot> slot_ = std::make_shared<AdSlot>();
  // Events posted for this object are raised only while it lives.
  std::shared_ptr<const char> life_ = std::make_shared<const char>('v');
};

}  // namespace engine
