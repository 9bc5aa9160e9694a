#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {

// `Engine::find` for a path asked every frame: the answer is kept until the
// scene's structure changes (an object made, destroyed, renamed, moved or
// switched), so an unchanged scene answers without walking names again.
// Made with a path, it keeps to that one (`get`); otherwise each `find` says
// which, and a new path is looked up at once.
class CachedFind {
 public:
  CachedFind() = default;
  explicit CachedFind(std::string_view path) : path_(path) {}

  SceneObject* get(const Engine& engine) {
    if (revision_ != engine.structure_revision()) look_up(engine);
    return found_.get();
  }

  SceneObject* find(const Engine& engine, std::string_view path) {
    if (revision_ != engine.structure_revision() || path != path_) {
      path_.assign(path);
      look_up(engine);
    }
    return found_.get();
  }

 private:
  void look_up(const Engine& engine) {
    found_ = ObjectHandle();
    if (SceneObject* o = engine.find(path_)) found_ = o->handle();
    revision_ = engine.structure_revision();
  }

  std::string path_;
  std::uint64_t revision_ = UINT64_MAX;
  ObjectHandle found_;
};

}  // namespace engine
