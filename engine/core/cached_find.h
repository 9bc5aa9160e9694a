#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {

// `Engine::find` for a path asked every frame: the answer is kept until the
// scene's structure changes (an object made, destroyed, renamed, moved or
// switched), so an unchanged scene answers without walking names again.
class CachedFind {
 public:
  SceneObject* find(const Engine& engine, std::string_view path) {
    if (revision_ != engine.structure_revision() || path != path_) {
      path_.assign(path);
      found_ = ObjectHandle();
      if (SceneObject* o = engine.find(path)) found_ = o->handle();
      revision_ = engine.structure_revision();
    }
    return found_.get();
  }

 private:
  std::string path_;
  std::uint64_t revision_ = UINT64_MAX;
  ObjectHandle found_;
};

}  // namespace engine
