#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace engine {
class SceneObject;
}

namespace game {

// Things that have just appeared on screen (a machine just bought) pop in:
// they grow from small a little past their size and settle back, in a third
// of a second. Only the drawn scale moves; the object is otherwise as placed.
class PopIns final {
 public:
  void start(engine::SceneObject* object);
  void step(double seconds);
  bool running() const { return !entries_.empty(); }

  static constexpr double kSeconds = 0.35;

 private:
  struct Entry {
    engine::ObjectHandle object;
    engine::Vec3 scale;
    double elapsed = 0;
  };
  std::vector<Entry> entries_;
};

}  // namespace game
