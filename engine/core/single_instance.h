#pragma once

#include "engine/core/engine.h"
#include "engine/core/object_handle.h"

namespace engine {

// The one live instance of a behaviour class in a run, kept in the run's
// context (not in a global), so a relaunch and every test start without
// one. The handle is weak: a destroyed instance reads as none, and the next
// copy to claim becomes the live one.
template <class T>
class SingleInstance final {
 public:
  // The live instance, or null.
  static T* live(Engine& engine) {
    SceneObject* object = slot(engine).get();
    return object != nullptr ? object->behaviour<T>() : nullptr;
  }

  // Makes `self` the live instance unless another one is; false when
  // another one is (the caller then removes its copy).
  static bool claim(T& self) {
    ObjectHandle& held = slot(self.engine());
    if (held && held.get() != &self.object()) return false;
    held = self.object().handle();
    return true;
  }

  // Makes `self` the live instance, in place of any other: for classes
  // that every scene brings its own copy of.
  static void take_over(T& self) { slot(self.engine()) = self.object().handle(); }

 private:
  struct Slot {
    ObjectHandle object;
  };
  static ObjectHandle& slot(Engine& engine) { return engine.context().get<Slot>().object; }
};

}  // namespace engine
