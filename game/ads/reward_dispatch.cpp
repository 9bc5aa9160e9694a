/*
 * Turns raised reward flags into payments by walking kRewardDispatch, and can lower all of those
 * flags at once.
 */
#include "game/ads/reward_dispatch.h"

#include <functional>

#include "engine/core/engine.h"

namespace game {

void dispatch_reward(engine::Engine& engine, RewardFlags& flags) {
  const RewardOffers& offers = engine.context().get<RewardOffers>();
  for (const DispatchStep& step : kRewardDispatch) {
    if (!(flags.*step.flag)) continue;
    // A copy: paying may register or withdraw offers.
    const std::function<void()> pay = offers.payer(step.reward);
    if (!pay) {
      engine.log().info(std::string("reward for ") + step.owner + " kept: it is not in this scene");
      continue;
    }
    if (step.raises_complete) flags.iscomplete = true;
    // The step's flag is not lowered here; that is left to the payer, as CoinManager::Aftervideo
    // and DoubleMoneyOffer::AfterXmin do.
    pay();
  }
}

void lower_reward_flags(RewardFlags& flags) {
  for (const DispatchStep& step : kRewardDispatch) flags.*step.flag = false;
}

}  // namespace game
