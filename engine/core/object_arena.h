#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object_handle.h"

namespace engine {

// Owns every scene object of a run. Destroyed objects are swept between
// frames; their slot's generation moves on so old handles stay empty.
class ObjectArena final {
 public:
  ObjectArena();
  ~ObjectArena();
  ObjectArena(const ObjectArena&) = delete;
  ObjectArena& operator=(const ObjectArena&) = delete;

  ObjectHandle add(std::unique_ptr<SceneObject> object);
  SceneObject* resolve(std::uint32_t slot, std::uint32_t generation) const;
  // Frees a destroyed object's memory; the slot's generation moves on.
  void release_slot(std::uint32_t slot);
  std::size_t live_count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::unique_ptr<SceneObject> object;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
