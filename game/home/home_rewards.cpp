// The free reward pop-up and the watch-an-advert-for-dollars offer.
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/home/daily_reward_controller.h"
#include "game/home/home_manager.h"
#include "game/state/money.h"
#include "game/state/money_text.h"
#include "game/state/pref_keys.h"
#include "game/state/reward_flags.h"
#include "game/state/saturating.h"
#include "game/state/object_helpers.h"
#include "game/state/scene_paths.h"
#include "game/state/template_names.h"

namespace game {

using namespace scene;

namespace {
constexpr double kDripSeconds = 0.01;
constexpr const char* kPopupPath = scene_paths::kFreeRewardPopup;
constexpr const char* kStoreCoinPath = scene_paths::kBackgroundStoreCoin;

// The pop-up's two offer controls: children 1 and 2 of the pop-up's child 0's child 1.
void show_offers(engine::SceneObject* popup, bool shown) {
  engine::SceneObject* offers = child(child(popup, 0), 1);
  set_active(child(offers, 1), shown);
  set_active(child(offers, 2), shown);
}
}  // namespace

RewardFlags& HomeManager::reward_flags() { return engine().context().get<RewardFlags>(); }

// The timer's own handle comes first; the path is searched when there is no timer or its handle is
// empty. Callers must expect null.
engine::SceneObject* HomeManager::reward_popup() {
  if (DailyRewardController* timer = DailyRewardController::Instance(engine()); timer != nullptr && timer->RewardPopup)
    return timer->RewardPopup.get();
  return engine().find(kPopupPath);
}

void HomeManager::show_no_internet_notice() {
  if (engine().find(std::string(kPopupPath) + "/" + scene_paths::kNoInternetCopy) != nullptr) return;
  engine::SceneObject* copy = engine().instantiate(templates::NoInternet, engine().find(kPopupPath));
  if (copy == nullptr) return;
  if (engine::SceneObject* text = copy->child(0); text != nullptr && text->label() != nullptr)
    text->label()->color = engine::Color{1, 1, 1, 1};
  engine().destroy_after(copy->handle(), 1.0);
  if (SoundManager* sound = sound_player(engine())) sound->OnNoInternet();
}

void HomeManager::OnRewardAdBtn() {
  if (!engine().platform().internet_reachable) {
    show_no_internet_notice();
    return;
  }
  click();
  // The flag is raised before the video is requested, so it is already in place when the reward
  // arrives.
  reward_flags().isHomeReward = true;
  show_rewarded_video(engine());
  // Arms update to close the pop-up once when this payout reaches zero.
  j = 0;
}

void HomeManager::Aftervideo() {
  reward_flags().isHomeReward = false;
  if (free_reward_paying_) {
    // A reward earned while the last one is still paying joins it, as the
    // dollars offer's does: a second chain would share the same count.
    RewardScore = saturating_add(RewardScore, kRewardDollars);
  } else {
    // Paid out but not yet closed: the count starts again, and so does the close.
    if (RewardScore == 0) {
      RewardScore = kRewardDollars;
      j = 0;
    }
    free_reward_paying_ = true;
    invoke("OnGetCoinReward", kDripSeconds);
  }
  if (DailyRewardController* timer = DailyRewardController::Instance(engine())) timer->CollectReward();
  show_offers(reward_popup(), false);
}

// Starting from 100, the hundredth call takes the counter from 1 to 0, pays the last dollar and
// clears the mark instead of queuing another call.
void HomeManager::OnGetCoinReward() {
  if (RewardScore < 1) return;
  --RewardScore;
  add_money(engine(), 1.0f);
  if (RewardScore == 0) free_reward_paying_ = false;
  else invoke("OnGetCoinReward", kDripSeconds);
}

// Declining pays nothing but still moves the next reward one interval on.
void HomeManager::NoThanksBtn() {
  set_active(reward_popup(), false);
  if (DailyRewardController* timer = DailyRewardController::Instance(engine())) timer->CollectReward();
  click();
}

void HomeManager::watchAdToGetDollar() {
  if (!engine().platform().internet_reachable) {
    // A non-zero tpInt means the previous offer is still paying out, so another video has to wait.
    giveAleret("no internet Connection..");
  } else if (tpInt != 0) {
    giveAleret("Please Wait..");
  } else {
    click();
    reward_flags().isgetdollarad = true;
    show_rewarded_video(engine());
  }
}

void HomeManager::AfterwatchAdToGetDollar() {
  reward_flags().isgetdollarad = false;
  // Adding keeps dollars that are still owed: 30 left becomes 130.
  tpInt += kRewardDollars;
  invoke("OnCountCoinReward", kDripSeconds);
}

void HomeManager::OnCountCoinReward() {
  if (tpInt < 1) return;
  --tpInt;
  engine::PreferenceStore& p = engine().prefs();
  add_money(engine(), 1.0f);
  // The label is gone once the store is closed; the payout goes on without it.
  if (engine::SceneObject* coin = engine().find(kStoreCoinPath))
    set_text(coin->child(0), money_text_truncated(p.get_float(keys::Money)));
  if (tpInt > 0) invoke("OnCountCoinReward", kDripSeconds);
}

void HomeManager::pay_free_reward_rest() {
  if (!free_reward_paying_) return;
  free_reward_paying_ = false;
  // Cancels the queued step before the rest is paid in one sum. With 40 left, 60 have already
  // dripped in and 40 are added here; the zero then lets update close and refill.
  cancel_invoke("OnGetCoinReward");
  add_money(engine(), static_cast<float>(RewardScore));
  RewardScore = 0;
  engine().request_save();  // the scene may be going: the rest must not wait for the next commit
}

void HomeManager::pay_dollar_offer_rest() {
  // Here the counter is its own mark, since it rests at 0 between payouts.
  if (tpInt <= 0) return;
  cancel_invoke("OnCountCoinReward");
  add_money(engine(), static_cast<float>(tpInt));
  tpInt = 0;
  engine().request_save();
}

// Called on each update with false and on destruction with true. A missing pop-up counts as
// closed, and both helpers return at once when nothing is owed.
void HomeManager::finish_cut_short_payouts(bool leaving) {
  const engine::SceneObject* popup = reward_popup();
  if (leaving || popup == nullptr || !popup->shown()) pay_free_reward_rest();
  if (leaving || !visible(bgStore)) pay_dollar_offer_rest();
}

}  // namespace game
