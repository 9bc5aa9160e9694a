#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object_handle.h"
#include "engine/core/scene_object.h"
#include "game/state/reward_offers.h"

namespace game {

class BackgroundChoice;

// The background store's video unlock: a video for a locked background,
// which the reward then unlocks and selects.
class BackgroundVideoOffer final {
 public:
  BackgroundVideoOffer(engine::Behaviour& owner, engine::ObjectHandle& item, BackgroundChoice& choice)
      : owner_(owner), item_(item), choice_(choice) {}

  // Offers afterBgRewardAd to the reward dispatch, for as long as this lives.
  void register_reward();

  void bgRewardAd(engine::SceneObject* item);
  void afterBgRewardAd();

 private:
  engine::Engine& engine() const { return owner_.engine(); }

  engine::Behaviour& owner_;
  engine::ObjectHandle& item_;  // the store item whose video runs
  BackgroundChoice& choice_;
  RewardOffers::Registration reward_;
};

}  // namespace game
