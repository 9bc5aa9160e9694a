#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "game/state/reward_offers.h"

namespace game {

// The free reward pop-up, opened by the daily reward timer: 100 dollars for a
// video, paid a dollar every 0.01 s while its label counts down, the pop-up
// closed 1 s after the count ends; or declined. Either answer restarts the
// timer. The drip runs as its controller's OnGetCoinReward.
class FreeRewardOffer final {
 public:
  explicit FreeRewardOffer(engine::Behaviour& owner) : owner_(owner) {}

  // Offers Aftervideo to the reward dispatch, for as long as this lives.
  void register_reward();

  void OnRewardAdBtn();
  void Aftervideo();
  void OnGetCoinReward();
  void NoThanksBtn();

  // A payout cut short (the pop-up hidden, the scene left, the game quit)
  // pays what is left at once: an earned reward is never lost.
  void pay_rest_if_cut_short(bool leaving);
  // The pop-up closes 1 s after its payout ends, once per payout.
  void close_when_paid();

  int RewardScore = kDollarsPerVideo;  // dollars still to pay
  int j = 0;                         // frames seen with RewardScore at 0

 private:
  engine::Engine& engine() const { return owner_.engine(); }
  engine::SceneObject* popup();

  engine::Behaviour& owner_;
  bool paying_ = false;
  RewardOffers::Registration reward_;
};

}  // namespace game
