#pragma once

// Random play's wildest move: any handler of any shown behaviour, called as
// its button would call it, whether or not the button is on screen.
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace test_support {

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

}  // namespace test_support
