/*
 * Keeps a rewarded video loaded, shows it on request and pays out when the SDK reports the reward.
 * On waking, a controller records its object as the shared one and installs the hook that offers
 * call; on starting, it finds the SDK's video, subscribes to its events and requests a load.
 * Closing a video requests the next one. Without the SDK the video pointer stays null, and nothing
 * is subscribed, loaded or shown.
 */
#include "game/ads/admob_controller.h"

#include "engine/ads/ads_sdk.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "game/ads/ad_setup.h"
#include "game/ads/reward_dispatch.h"
#include "game/state/reward_flags.h"

namespace game {

namespace {
// Kept in the engine's context and so shared by the controllers of that engine: the latest to wake
// overwrites the handle, and lookups go through it rather than through a stored controller
// pointer.
struct RewardedVideoInstance {
  engine::ObjectHandle object;
};
}  // namespace

void AdmobController::describe(engine::TypeBuilder<AdmobController>& t) {
  t.method("ShowRewardBasedVideo", &AdmobController::ShowRewardBasedVideo)
      .method("RequestRewardBasedVideo", &AdmobController::RequestRewardBasedVideo);
}

RewardFlags& AdmobController::flags(engine::Engine& engine) { return engine.context().get<RewardFlags>(); }

AdmobController* AdmobController::instance(engine::Engine& engine) {
  engine::SceneObject* object = engine.context().get<RewardedVideoInstance>().object.get();
  return object != nullptr ? object->behaviour<AdmobController>() : nullptr;
}

void AdmobController::awake() {
  engine().context().get<RewardedVideoInstance>().object = object().handle();
  // Offers in the layers below reach the shared instance through the flags;
  // looked up at each call, so a destroyed controller is never called.
  flags(engine()).show_video = [](engine::Engine& engine) {
    if (AdmobController* shared = instance(engine)) shared->ShowRewardBasedVideo();
  };
}

void AdmobController::start() {
  if (auto* sdk = engine().services().find<engine::AdsSdk>()) rewardBasedVideo = &sdk->rewarded_video();
  // Subscribing needs the pointer set above, and comes before the request so that no event of that
  // first load is missed.
  subscribe();
  RequestRewardBasedVideo();
}

void AdmobController::on_destroy() {
  unsubscribe();
  auto& shared = engine().context().get<RewardedVideoInstance>().object;
  // A newer controller may already have put its own object here, for instance when the next scene
  // wakes before this one is destroyed; its handle must then stay.
  if (shared.get() == &object()) shared.reset();
}

// Does nothing when already subscribed: a second round would overwrite the stored ids, and the
// first handlers, which capture this controller, could no longer be removed.
void AdmobController::subscribe() {
  if (rewardBasedVideo == nullptr || subscriptions_) return;
  engine::RewardedVideoAd& video = *rewardBasedVideo;
  Subscriptions s;
  s.loaded = video.on_loaded.subscribe([this] { HandleRewardBasedVideoLoaded(); });
  s.failed = video.on_failed_to_load.subscribe([this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); });
  s.opened = video.on_opened.subscribe([this] { HandleRewardBasedVideoOpened(); });
  s.started = video.on_started.subscribe([this] { HandleRewardBasedVideoStarted(); });
  s.rewarded = video.on_rewarded.subscribe([this](const engine::AdReward& r) { HandleRewardBasedVideoRewarded(r); });
  s.closed = video.on_closed.subscribe([this] { HandleRewardBasedVideoClosed(); });
  s.left = video.on_left_application.subscribe([this] { HandleRewardBasedVideoLeftApplication(); });
  subscriptions_ = s;
}

void AdmobController::unsubscribe() {
  if (rewardBasedVideo == nullptr || !subscriptions_) return;
  engine::RewardedVideoAd& video = *rewardBasedVideo;
  const Subscriptions& s = *subscriptions_;
  video.on_loaded.unsubscribe(s.loaded);
  video.on_failed_to_load.unsubscribe(s.failed);
  video.on_opened.unsubscribe(s.opened);
  video.on_started.unsubscribe(s.started);
  video.on_rewarded.unsubscribe(s.rewarded);
  video.on_closed.unsubscribe(s.closed);
  video.on_left_application.unsubscribe(s.left);
  // Comes last because s refers to the contents of subscriptions_; once empty, a repeated
  // unsubscribe does nothing and subscribe can run again.
  subscriptions_.reset();
}

void AdmobController::RequestRewardBasedVideo() {
  const engine::Settings* settings = engine().services().find<engine::Settings>();
  if (rewardBasedVideo == nullptr || settings == nullptr) return;
  // The request is built once and reused for later loads, so a change to the test device in the
  // settings has no effect after that; the unit id is read afresh at each load.
  if (!request_)
    request_ = test_device_request(settings->ads.rewarded_test_device)
                   .add_keyword("game")
                   .tag_for_child_directed_treatment(false)
                   .add_extra("color_bg", "9B30FF")
                   .build();
  rewardBasedVideo->load(*request_, settings->ads.rewarded_unit_id);
}

// When no video is ready, this call only starts a load. The loaded handler just logs, so the video
// is not shown on arrival and the player has to ask again.
void AdmobController::ShowRewardBasedVideo() {
  if (rewardBasedVideo != nullptr && rewardBasedVideo->is_loaded()) {
    rewardBasedVideo->show();
    return;
  }
  RequestRewardBasedVideo();
  engine().log().debug("Reward based video ad is not ready yet");
}

void AdmobController::HandleRewardBasedVideoLoaded() {
  engine().log().debug("HandleRewardBasedVideoLoaded event received");
}

void AdmobController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  // A failed load gives up the pending offers, so that a video earned later does not pay for them.
  lower_reward_flags(flags(engine()));
  engine().log().debug("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdmobController::HandleRewardBasedVideoOpened() {
  engine().log().debug("HandleRewardBasedVideoOpened event received");
}

void AdmobController::HandleRewardBasedVideoStarted() {
  engine().log().debug("HandleRewardBasedVideoStarted event received");
}

// The network's reward type and amount are ignored: every amount paid is the game's own.
void AdmobController::HandleRewardBasedVideoRewarded(const engine::AdReward&) {
  // Payment hangs on this event alone, not on closing: a video closed before the reward is earned
  // pays nothing.
  dispatch_reward(engine(), flags(engine()));
}

void AdmobController::HandleRewardBasedVideoClosed() {
  // Asks for the next video at once, so that it has time to load before another offer wants it.
  RequestRewardBasedVideo();
  engine().log().debug("HandleRewardBasedVideoClosed event received");
}

void AdmobController::HandleRewardBasedVideoLeftApplication() {
  engine().log().debug("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace game
