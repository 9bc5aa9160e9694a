/*
 * Stores one look per scene object and writes it back on request, matching by object identity. A
 * caller must remember an object before changing it, or the changed look becomes the default.
 */
#include "game/stations/body_defaults.h"

#include "engine/core/scene_object.h"

namespace game {

const BodyDefaults::Look* BodyDefaults::find(const engine::SceneObject* object) const {
  for (const Look& look : looks_)
    if (look.object.get() == object) return &look;
  return nullptr;
}

void BodyDefaults::remember(const engine::SceneObject* object) {
  if (object == nullptr || find(object) != nullptr) return;
  // An object without an image stores an empty picture; restore checks for an image again before
  // writing one.
  const std::string picture = object->image() != nullptr ? object->image()->picture : std::string();
  looks_.push_back({object->handle(), picture, object->size(), object->local_position()});
}

void BodyDefaults::restore(engine::SceneObject* object) const {
  const Look* look = object != nullptr ? find(object) : nullptr;
  if (look == nullptr) return;
  if (object->image() != nullptr) object->image()->picture = look->picture;
  object->set_size(look->size);
  object->set_local_position(look->position);
}

}  // namespace game
