#pragma once

#include "engine/core/engine.h"

namespace game {

// Stand-in for the rewarded-video controller until it lands.
struct HomeRewardFlags {
  bool isHomeReward = false, Isbgvideo = false, isgetdollarad = false, iscomplete = false;
};
inline HomeRewardFlags& home_flags(engine::Engine& e) { return e.context().get<HomeRewardFlags>(); }
inline void show_reward_video(engine::Engine&) {}

}  // namespace game
