#pragma once

// One frame of random play: touches anywhere on the canvas, held or tapped,
// the back key, and now and then any handler of a shown behaviour.
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace test_support {

// Any handler of any shown behaviour, called as its button would call it,
// whether or not the button is on screen.
inline void call_random_handler(engine::Engine& engine, std::mt19937& random) {
  std::vector<std::pair<engine::Behaviour*, const std::function<void(engine::Behaviour&)>*>> handlers;
  engine.for_each_shown([&](engine::SceneObject& o) {
    for (const auto& b : o.behaviours())
      for (const auto& [name, method] : b->type().methods) handlers.emplace_back(b.get(), &method);
  });
  if (handlers.empty()) return;
  auto [behaviour, method] = handlers[std::uniform_int_distribution<std::size_t>(0, handlers.size() - 1)(random)];
  (*method)(*behaviour);
}

// `back_per_mille`: how often the back key comes, in thousandths of frames.
inline void random_input(engine::Engine& engine, std::mt19937& random, int back_per_mille) {
  auto per_mille = [&](int n) { return std::uniform_int_distribution<int>(0, 999)(random) < n; };
  engine::Input& input = engine.input();
  if (per_mille(40)) {
    const float x = std::uniform_real_distribution<float>(-360, 360)(random);
    const float y = std::uniform_real_distribution<float>(-640, 640)(random);
    input.queue_press({x, y});
  }
  if (per_mille(30)) input.queue_release();
  if (per_mille(back_per_mille)) input.queue_back();
  if (per_mille(10)) call_random_handler(engine, random);
}

}  // namespace test_support
