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
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].live = object.get();
  slots_[slot].object = std::move(object);
  return ObjectHandle(this, slot, slots_[slot].generation);
}

void ObjectArena::retire(std::uint32_t slot) {
  if (slot < slots_.size()) slots_[slot].live = nullptr;
}

void ObjectArena::release_slot(std::uint32_t slot) {
  if (slot >= slots_.size() || !slots_[slot].object) return;
  slots_[slot].object.reset();
  slots_[slot].live = nullptr;
  ++slots_[slot].generation;
  free_.push_back(slot);
}

}  // namespace engine
