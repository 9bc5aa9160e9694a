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
    if (slot >= live_.size()) return nullptr;
    const Live& s = live_[slot];
    return s.generation == generation ? s.object : nullptr;
  }
  // The object was destroyed: its handles read as empty from now on.
  void retire(std::uint32_t slot);
  // Frees a destroyed object's memory; the slot's generation moves on.
  void release_slot(std::uint32_t slot);
  std::size_t live_count() const { return live_.size() - free_.size(); }

 private:
  // What a handle reads, apart from what owns the objects: 16 bytes a slot,
  // so finding one is a shift, not a multiplication.
  struct Live {
    SceneObject* object = nullptr;  // while it is not destroyed
    std::uint32_t generation = 1;
  };
  std::vector<Live> live_;
  std::vector<std::unique_ptr<SceneObject>> owned_;  // by slot
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
