#include "engine/core/input.h"

#include "engine/core/scene_object.h"

namespace engine {

void Input::queue_press(Vec2 point) { queue_.push_back({Event::Kind::press, point}); }
void Input::queue_press_nowhere() { queue_.push_back({Event::Kind::press_nowhere, {}}); }
void Input::queue_release() { queue_.push_back({Event::Kind::release, {}}); }
void Input::queue_move(Vec2 point) { queue_.push_back({Event::Kind::move, point}); }
void Input::queue_back() { queue_.push_back({Event::Kind::back, {}}); }

SceneObject* Input::selected() const {
  SceneObject* object = selected_.get();
  if (object == nullptr || !object->shown()) return nullptr;
  const Button* button = object->button();
  if (button == nullptr || !button->interactable()) return nullptr;
  return object;
}

}  // namespace engine
