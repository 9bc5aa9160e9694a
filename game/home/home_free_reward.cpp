#include "game/home/home_free_reward.h"

#include <limits>

#include "engine/core/engine.h"
#include "game/audio/no_internet_notice.h"
#include "game/audio/sound_manager.h"
#include "game/home/daily_reward_controller.h"
#include "game/state/money.h"
#include "game/state/object_helpers.h"
#include "game/state/reward_flags.h"
#include "game/state/saturating.h"
#include "game/state/scene_paths.h"

namespace game {

using namespace scene;

namespace {
constexpr double kDripSeconds = 0.01;
constexpr const char* kPopupPath = scene_paths::kFreeRewardPopup;

// The pop-up's two offer controls: children 1 and 2 of the pop-up's child 0's child 1.
void show_offers(engine::SceneObject* popup, bool shown) {
  engine::SceneObject* offers = child(child(popup, 0), 1);
  set_active(child(offers, 1), shown);
  set_active(child(offers, 2), shown);
}

RewardFlags& flags(engine::Engine& engine) { return engine.context().get<RewardFlags>(); }
}  // namespace

void FreeRewardOffer::register_reward() {
  reward_ = offer_reward(engine(), Reward::free_reward, owner_, [this] { Aftervideo(); });
}

engine::SceneObject* FreeRewardOffer::popup() {
  if (DailyRewardController* timer = DailyRewardController::Instance(engine()); timer != nullptr && timer->RewardPopup)
    return timer->RewardPopup.get();
  return engine().find(kPopupPath);
}

void FreeRewardOffer::OnRewardAdBtn() {
  if (!engine().platform().internet_reachable) {
    show_no_internet_notice(engine(), kPopupPath, kNoticeWhite);
    return;
  }
  play_click(engine());
  flags(engine()).isHomeReward = true;
  show_rewarded_video(engine());
  j = 0;
}

void FreeRewardOffer::Aftervideo() {
  flags(engine()).isHomeReward = false;
  if (paying_) {
    // A reward earned while the last one is still paying joins it, as the
    // dollars offer's does: a second chain would share the same count.
    RewardScore = saturating_add(RewardScore, kDollarsPerVideo);
  } else {
    // Paid out but not yet closed: the count starts again, and so does the close.
    if (RewardScore == 0) {
      RewardScore = kDollarsPerVideo;
      j = 0;
    }
    paying_ = true;
    owner_.invoke("OnGetCoinReward", kDripSeconds);
  }
  if (DailyRewardController* timer = DailyRewardController::Instance(engine())) timer->CollectReward();
  show_offers(popup(), false);
}

void FreeRewardOffer::OnGetCoinReward() {
  if (RewardScore < 1) return;
  --RewardScore;
  add_money(engine(), 1.0f);
  if (RewardScore == 0) paying_ = false;
  else owner_.invoke("OnGetCoinReward", kDripSeconds);
}

void FreeRewardOffer::NoThanksBtn() {
  set_active(popup(), false);
  if (DailyRewardController* timer = DailyRewardController::Instance(engine())) timer->CollectReward();
  play_click(engine());
}

void FreeRewardOffer::pay_rest_if_cut_short(bool leaving) {
  const engine::SceneObject* shown_popup = popup();
  if (!paying_ || !(leaving || shown_popup == nullptr || !shown_popup->shown())) return;
  paying_ = false;
  owner_.cancel_invoke("OnGetCoinReward");
  add_money(engine(), static_cast<float>(RewardScore));
  RewardScore = 0;
  engine().request_save();  // the scene may be going: the rest must not wait for the next commit
}

void FreeRewardOffer::close_when_paid() {
  if (RewardScore != 0) return;
  if (j == 0)
    owner_.start_task("closeRewardPopup", 1.0, [this] {
      if (paying_) return;  // another reward came in meanwhile: it closes once paid
      set_active(popup(), false);
      RewardScore = kDollarsPerVideo;
    });
  if (j < std::numeric_limits<int>::max()) ++j;
}

}  // namespace game
