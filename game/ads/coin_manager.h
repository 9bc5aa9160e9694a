#pragma once

#include "engine/core/behaviour_type.h"
#include "game/state/reward_offers.h"

namespace game {

// The store's not-enough-money pop-up: 100 dollars for a rewarded video,
// paid one dollar every 0.01 s while its label counts down, the pop-up
// gone 1 s after the count ends.
class CoinManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<CoinManager>& type);

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

  void OnStoreAdBtn();
  void Aftervideo();
  void OnGetCoin();

  engine::ObjectHandle NoCoinText;
  int NoScore = 100;  // dollars still to pay; 100 while no payout has begun
  engine::ObjectHandle btnvideo;

 private:
  bool paying_ = false;   // the reward was earned; the drip runs until NoScore is 0
  bool closing_ = false;  // the pop-up's removal is scheduled
  RewardOffers::Registration reward_;  // Aftervideo, for the dispatch
};

}  // namespace game
