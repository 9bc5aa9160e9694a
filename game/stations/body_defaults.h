#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace engine {
class SceneObject;
}

namespace game {

// The looks the scene gives a screen's body images (picture, size and
// position), kept from just before a tier first changes them, so that a
// level of 5 or less shows the scene's own character again: after a
// character is completed the levels go back to 1 and the new character must
// not keep the last one's muscles.
class BodyDefaults final {
 public:
  // Keeps `object`'s look unless it is kept already: the first look wins.
  void remember(const engine::SceneObject* object);
  // Puts back the kept look; an object never remembered is left as it is.
  void restore(engine::SceneObject* object) const;

 private:
  struct Look {
    engine::ObjectHandle object;
    std::string picture;
    engine::Vec2 size;
    engine::Vec3 position;
  };
  const Look* find(const engine::SceneObject* object) const;

  std::vector<Look> looks_;  // a screen has at most a dozen body images
};

}  // namespace game
