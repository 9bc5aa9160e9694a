#pragma once

#include <array>

#include "game/state/reward_flags.h"
#include "game/state/reward_offers.h"

namespace engine {
class Engine;
}

namespace game {

// One test of the reward dispatch: a flag, the reward it pays, the class
// whose offer it is (for the log), and whether the reward is dollars (which
// raise the reward-complete flag for the coin sound).
struct DispatchStep {
  bool RewardFlags::*flag;
  Reward reward;
  const char* owner;
  bool raises_complete;
};

// In the order the dispatch tests them.
inline constexpr std::array<DispatchStep, 5> kRewardDispatch = {{
    {&RewardFlags::isvideoshow, Reward::store_dollars, "CoinManager", true},
    {&RewardFlags::isHomeReward, Reward::free_reward, "HomeManager", true},
    {&RewardFlags::ismin, Reward::double_money, "UiManager", false},
    {&RewardFlags::Isbgvideo, Reward::background, "HomeManager", false},
    {&RewardFlags::isgetdollarad, Reward::dollars_offer, "HomeManager", true},
}};

// Runs all five tests in order; every raised flag pays through the offer
// registered for it. A flag whose offer has no live controller in this scene
// stays raised for a later reward, and the remaining tests go on.
void dispatch_reward(engine::Engine& engine, RewardFlags& flags);

// Lowers every flag (a video failed to load).
void lower_reward_flags(RewardFlags& flags);

}  // namespace game
