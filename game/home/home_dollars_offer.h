#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object_handle.h"
#include "game/state/reward_offers.h"

namespace game {

class CaptionAlerts;

// The background store's watch-an-advert-for-dollars button: 100 dollars for
// every video, paid a dollar every 0.01 s (its controller's
// OnCountCoinReward) while the store's coin label follows.
class DollarsOffer final {
 public:
  DollarsOffer(engine::Behaviour& owner, CaptionAlerts& captions, const engine::ObjectHandle& store)
      : owner_(owner), captions_(captions), store_(store) {}

  // Offers AfterwatchAdToGetDollar to the reward dispatch, for as long as this lives.
  void register_reward();

  void watchAdToGetDollar();
  void AfterwatchAdToGetDollar();
  void OnCountCoinReward();

  // A payout cut short (the store closed, the scene left, the game quit)
  // pays what is left at once: an earned reward is never lost.
  void pay_rest_if_cut_short(bool leaving);

  int tpInt = 0;  // dollars still to pay

 private:
  engine::Engine& engine() const { return owner_.engine(); }

  engine::Behaviour& owner_;
  CaptionAlerts& captions_;
  const engine::ObjectHandle& store_;
  RewardOffers::Registration reward_;
};

}  // namespace game
