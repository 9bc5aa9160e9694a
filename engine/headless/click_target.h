#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/touch_layer.h"

namespace engine {

// What a click on an object has to know before it taps: which scroll list
// holds it, whether it is in that list's view, and what is on top of its centre.
namespace click_target {

// The nearest scroll list whose moving content holds `object`, or null.
SceneObject* scroll_list_holding(const SceneObject& object);

// True when the object's centre lies inside the list's area on screen.
bool in_view(const SceneObject& object, const SceneObject& list);

// How far the list's content must move along its axis, in canvas units, to
// bring the object's centre to the middle of the list.
float distance_to_middle(const SceneObject& object, const SceneObject& list);

// What a press at `point` would reach instead of `target`, in words naming
// it, or "" when the press reaches the target (or a control holding it, or
// nothing that takes touches). `layer` may be null.
std::string blocker(const Engine& engine, const TouchLayer* layer, Vec2 point, const SceneObject& target);

}  // namespace click_target

}  // namespace engine
