/*
 * Walks parent links and compares world transforms to tell where an object sits in a scroll list
 * and what lies over it. The list measurements use the object's centre, and distance_to_middle()
 * needs a list with a scroll part, such as scroll_list_holding() returns.
 */
#include "engine/headless/click_target.h"

#include <cmath>

namespace engine::click_target {

namespace {

// An object counts as holding itself.
bool holds(const SceneObject& ancestor, const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

Vec2 centre_of(const SceneObject& object) { return object.world_transform().apply({0, 0}); }

}  // namespace

SceneObject* scroll_list_holding(const SceneObject& object) {
  for (SceneObject* list = object.parent(); list != nullptr; list = list->parent()) {
    if (list->scroll() == nullptr) continue;
    const SceneObject* content = list->find_descendant(list->scroll()->content);
    // An object under the list but outside its content does not count for that list, so the walk
    // goes on outward.
    if (content != nullptr && holds(*content, object)) return list;
  }
  return nullptr;
}

bool in_view(const SceneObject& object, const SceneObject& list) {
  Vec2 local;
  if (!list.world_transform().invert_point(centre_of(object), local)) return false;
  // Local coordinates start at the list's centre: a width of 400 accepts x from -200 to 200.
  return std::fabs(local.x) <= list.size().x / 2 && std::fabs(local.y) <= list.size().y / 2;
}

float distance_to_middle(const SceneObject& object, const SceneObject& list) {
  const Vec2 from = centre_of(object);
  const Vec2 to = centre_of(list);
  // A list centred at 0 and an object at 300 give -300.
  return list.scroll()->axis == ScrollList::Axis::x ? to.x - from.x : to.y - from.y;
}

std::string blocker(const Engine& engine, const TouchLayer* layer, Vec2 point, const SceneObject& target) {
  if (layer != nullptr)
    if (std::string over = layer->covering(point); !over.empty()) return over;
  const SceneObject* hit = engine.hit_test(point);
  if (hit == nullptr || holds(target, *hit) || holds(*hit, target)) return "";
  const bool blocks_only = hit->button() == nullptr && hit->image() != nullptr && hit->image()->blocks_touch;
  return (blocks_only ? "the touch blocker " : "the control ") + hit->path();
}

}  // namespace engine::click_target
