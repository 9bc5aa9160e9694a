#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/engine.h"

namespace game {

// An object found by a path written in the code, kept until the scene's
// structure changes (the only thing that can change what a find answers):
// for the objects a station asks for every frame.
class KeptFind final {
 public:
  explicit KeptFind(std::string_view path) : path_(path) {}

  engine::SceneObject* get(const engine::Engine& engine) {
    if (const std::uint64_t now = engine.structure_revision(); now != revision_) {
      found_ = engine.find(path_);
      revision_ = now;
    }
    return found_;
  }

 private:
  std::string_view path_;
  std::uint64_t revision_ = UINT64_MAX;
  engine::SceneObject* found_ = nullptr;  // valid while the revision holds: a destroy moves it on
};

}  // namespace game
