/*
 * Keeps what handles read apart from ownership, in two vectors indexed by slot. An object is
 * added, retired, then released; released slots are reused, last freed first.
 */
#include "engine/core/object_arena.h"

#include "engine/core/behaviour.h"
#include "engine/core/object_handle.h"
#include "engine/core/scene_object.h"

namespace engine {

ObjectArena::ObjectArena() = default;
ObjectArena::~ObjectArena() = default;

ObjectHandle ObjectArena::add(std::unique_ptr<SceneObject> object) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(live_.size());
    live_.emplace_back();
    owned_.emplace_back();
  }
  live_[slot].object = object.get();
  owned_[slot] = std::move(object);
  return ObjectHandle(this, slot, live_[slot].generation);
}

void ObjectArena::retire(std::uint32_t slot) {
  if (slot < live_.size()) live_[slot].object = nullptr;
}

void ObjectArena::release_slot(std::uint32_t slot) {
  // A second release stops here, so a free slot is not listed twice.
  if (slot >= owned_.size() || !owned_[slot]) return;
  owned_[slot].reset();
  live_[slot].object = nullptr;
  // A handle holding generation 1 no longer matches once this makes it 2, even after the slot is
  // reused.
  ++live_[slot].generation;
  free_.push_back(slot);
}

}  // namespace engine
