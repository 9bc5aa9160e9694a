/*
 * Carries the offer from the button press to the last dollar. A press sets the flag and shows the
 * video; the reward callback adds the prize to tpInt, and OnCountCoinReward schedules itself again
 * by name until that sum has moved into the saved money. The parts share tpInt: while it is not
 * zero a payout is running and new presses are turned away.
 */
#include "game/home/home_dollars_offer.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/home/home_caption_alert.h"
#include "game/state/money.h"
#include "game/state/money_text.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/reward_flags.h"
#include "game/state/scene_paths.h"

namespace game {

using namespace scene;

namespace {
constexpr double kDripSeconds = 0.01;
constexpr const char* kStoreCoinPath = scene_paths::kBackgroundStoreCoin;
}  // namespace

void DollarsOffer::register_reward() {
  reward_ = offer_reward(engine(), Reward::dollars_offer, owner_, [this] { AfterwatchAdToGetDollar(); });
}

void DollarsOffer::watchAdToGetDollar() {
  if (!engine().platform().internet_reachable) {
    captions_.show("no internet Connection..");
  } else if (tpInt != 0) {
    captions_.show("Please Wait..");
  } else {
    play_click(engine());
    engine().context().get<RewardFlags>().isgetdollarad = true;
    show_rewarded_video(engine());
  }
}

void DollarsOffer::AfterwatchAdToGetDollar() {
  engine().context().get<RewardFlags>().isgetdollarad = false;
  tpInt += kDollarsPerVideo;
  owner_.invoke("OnCountCoinReward", kDripSeconds);
}

void DollarsOffer::OnCountCoinReward() {
  if (tpInt < 1) return;
  --tpInt;
  engine::PreferenceStore& p = engine().prefs();
  add_money(engine(), 1.0f);
  // The label is gone once the store is closed; the payout goes on without it.
  if (engine::SceneObject* coin = engine().find(kStoreCoinPath))
    set_text(coin->child(0), money_text_truncated(p.get_float(keys::Money)));
  if (tpInt > 0) owner_.invoke("OnCountCoinReward", kDripSeconds);
}

void DollarsOffer::pay_rest_if_cut_short(bool leaving) {
  // The controller asks on each update, so the usual case returns here: the store is open, or
  // nothing is owed. If the store closes with 37 left, the pending call is dropped, 37 are added
  // at once and tpInt becomes 0.
  if (!(leaving || !visible(store_)) || tpInt <= 0) return;
  owner_.cancel_invoke("OnCountCoinReward");
  add_money(engine(), static_cast<float>(tpInt));
  tpInt = 0;
  engine().request_save();
}

}  // namespace game
