#pragma once

#include "engine/core/engine.h"

namespace game {

// The adverts the gym and the home screen show, reached without knowing the
// advert controllers, which sit above them: each fills in its call in the
// run's context when it comes up. A call not filled in shows nothing, as
// when no advert has loaded.
struct AdvertCalls {
  void (*show_banner)(engine::Engine&) = nullptr;
  void (*show_interstitial)(engine::Engine&) = nullptr;
};

inline void show_banner(engine::Engine& engine) {
  if (auto call = engine.context().get<AdvertCalls>().show_banner) call(engine);
}
inline void show_interstitial(engine::Engine& engine) {
  if (auto call = engine.context().get<AdvertCalls>().show_interstitial) call(engine);
}

}  // namespace game
