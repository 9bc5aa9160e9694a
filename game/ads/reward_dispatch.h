#pragma once

#include <array>

#include "game/state/reward_flags.h"

namespace engine {
class Engine;
}

namespace game {

// One test of the reward dispatch: a flag, the class that owns its offer,
// that class's after-video operation, and whether the reward is dollars
// (which raise the reward-complete flag for the coin sound).
struct DispatchStep {
  bool RewardFlags::*flag;
  const char* owner;
  const char* operation;
  bool raises_complete;
};

// In the order the dispatch tests them.
inline constexpr std::array<DispatchStep, 5> kRewardDispatch = {{
    {&RewardFlags::isvideoshow, "CoinManager", "Aftervideo", true},
    {&RewardFlags::isHomeReward, "HomeManager", "Aftervideo", true},
    {&RewardFlags::ismin, "UiManager", "AfterXmin", false},
    {&RewardFlags::Isbgvideo, "HomeManager", "afterBgRewardAd", false},
    {&RewardFlags::isgetdollarad, "HomeManager", "AfterwatchAdToGetDollar", true},
}};

// Runs all five tests in order; every raised flag pays. A flag whose owner
// has no live controller in this scene stays raised for a later reward, and
// the remaining tests go on.
void dispatch_reward(engine::Engine& engine, RewardFlags& flags);

// Lowers every flag (a video failed to load).
void lower_reward_flags(RewardFlags& flags);

}  // namespace game
