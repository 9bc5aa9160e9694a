#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;
class ObjectHandle;

// Owns every scene object of a run. A destroyed object stops answering its
// handles at once; its memory is freed between frames, when its slot's
// generation moves on so old handles stay empty.
class ObjectArena final {
 public:
  ObjectArena();
  ~ObjectArena();
  ObjectArena(const ObjectArena&) = delete;
  ObjectArena& operator=(const ObjectArena&) = delete;

  ObjectHandle add(std::unique_ptr<SceneObject> object);
  // Inline: handles resolve hundreds of times a frame.
  SceneObject* resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.live : nullptr;
  }
  // The object was destroyed: its handles read as empty from now on.
  void retire(std::uint32_t slot);
  // Frees a destroyed object's memory; the slot's generation moves on.
  void release_slot(std::uint32_t slot);
  std::size_t live_count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::unique_ptr<SceneObject> object;
    SceneObject* live = nullptr;  // the object while it is not destroyed
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
