#pragma once

#include <cstdint>

#include "engine/core/object_arena.h"

namespace engine {

class SceneObject;

// A weak reference to a scene object: a slot plus the slot's generation. A
// destroyed object reads as empty at once, and a reused slot never answers
// for the object that used to live there.
class ObjectHandle final {
 public:
  ObjectHandle() = default;
  ObjectHandle(const ObjectArena* arena, std::uint32_t slot, std::uint32_t generation)
      : arena_(arena), slot_(slot), generation_(generation) {}

  SceneObject* get() const { return arena_ == nullptr ? nullptr : arena_->resolve(slot_, generation_); }
  explicit operator bool() const { return get() != nullptr; }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }

  void reset() { *this = ObjectHandle(); }
  std::uint32_t slot() const { return slot_; }
  bool same_as(const ObjectHandle& other) const {
    return arena_ == other.arena_ && slot_ == other.slot_ && generation_ == other.generation_;
  }

 private:
  const ObjectArena* arena_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
