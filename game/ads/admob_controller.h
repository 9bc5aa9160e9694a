#pragma once

#include <optional>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"
#include "engine/ads/rewarded_video_ad.h"
#include "engine/core/behaviour_type.h"

namespace game {

struct RewardFlags;

// The rewarded-video controller, one in each scene. The most recently
// created one is the shared instance that every offer goes through. It
// keeps a video loaded, shows it on request and, when the viewer earns the
// reward, runs the dispatch: the five reward flags tested in a fixed order,
// each raised one paying through its owner's after-video operation.
class AdmobController final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AdmobController>& type);

  void awake() override;
  void start() override;
  void on_destroy() override;

  // The only entry point for offers: the caller has checked the internet
  // and raised its flag. Shows the loaded video, or asks for one.
  void ShowRewardBasedVideo();
  void RequestRewardBasedVideo();

  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const engine::AdReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  // The shared instance, or null when none lives.
  static AdmobController* instance(engine::Engine& engine);
  static RewardFlags& flags(engine::Engine& engine);

  // The SDK's one rewarded-video object; null when the run has no advertising SDK.
  engine::RewardedVideoAd* rewardBasedVideo = nullptr;

 private:
  void subscribe();
  void unsubscribe();

  // The subscriptions this controller holds, so that a destroyed controller
  // is never reached by the SDK's events.
  struct Subscriptions {
    engine::AdEvent<>::Id loaded = 0, opened = 0, started = 0, closed = 0, left = 0;
    engine::AdEvent<const std::string&>::Id failed = 0;
    engine::AdEvent<const engine::AdReward&>::Id rewarded = 0;
  };
  std::optional<Subscriptions> subscriptions_;
  std::optional<engine::AdRequest> request_;
};

}  // namespace game
