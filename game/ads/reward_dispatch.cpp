/*
 * Walks a fixed table of reward flags and, for each raised one, finds the owning controller by
 * name and runs its after-video operation by name. The walk itself lowers no flag, so a skipped
 * step can still pay later.
 */
#include "game/ads/reward_dispatch.h"

#include "engine/core/engine.h"

namespace game {

void dispatch_reward(engine::Engine& engine, RewardFlags& flags) {
  for (const DispatchStep& step : kRewardDispatch) {
    if (!(flags.*step.flag)) continue;
    engine::Behaviour* owner = engine.find_behaviour_named(step.owner);
    if (owner == nullptr) {
      engine.log().info(std::string("reward for ") + step.owner + " kept: it is not in this scene");
      continue;
    }
    const auto* operation = owner->type().method(step.operation);
    if (operation == nullptr) {
      // A controller that does not declare its operation would lose the reward; keep the flag.
      engine.log().error(std::string(step.owner) + " has no " + step.operation + ": its reward is kept");
      continue;
    }
    // Set before the call, so the operation already runs with it raised.
    if (step.raises_complete) flags.iscomplete = true;
    (*operation)(*owner);
  }
}

void lower_reward_flags(RewardFlags& flags) {
  for (const DispatchStep& step : kRewardDispatch) flags.*step.flag = false;
}

}  // namespace game
