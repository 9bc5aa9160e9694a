/*
 * Queues raw touch and back events and turns them, once a frame, into touch state, button clicks
 * and scroll-list drags. The queue calls only store events; process_frame takes them out in order
 * and passes them to began, moved and ended. A press sets up a possible click and a possible drag
 * together, and passing the threshold turns it into a drag and drops the click. Objects are held
 * by handle between frames, so each step resolves the handle again and copes with one that has
 * gone.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace {
constexpr float kDragThreshold = 12.0f;  // canvas units before a press becomes a drag

// An object counts as holding itself, so a hit on the list's own image also lets the drag start.
bool holds(const SceneObject& ancestor, const SceneObject* object) {
  for (; object != nullptr; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

// The topmost shown scroll list under the point a drag may start on: not
// when something drawn over it takes the touch there (a pop-up's backdrop).
// What lies beneath the list (the panel it sits on) does not keep the drag.
SceneObject* draggable_list_at(const Engine& engine, Vec2 point, const SceneObject* hit) {
  SceneObject* top = nullptr;
  bool hit_drawn_after_top = false;
  engine.for_each_shown([&](SceneObject& o) {
    // Notes whether a list under the point had already been drawn when the hit came up. A list
    // found later clears the note, as it lies over the hit. Drawn as panel, list, backdrop, a hit
    // on the backdrop leaves it true and a hit on the panel leaves it false.
    if (&o == hit) hit_drawn_after_top = top != nullptr;
    if (o.scroll() == nullptr) return;
    Vec2 local;
    if (o.world_transform().invert_point(point, local) && std::fabs(local.x) <= o.size().x / 2 &&
        std::fabs(local.y) <= o.size().y / 2) {
      top = &o;
      hit_drawn_after_top = false;
    }
  });
  // A row's button is drawn after its list too, so a hit inside the list has to be let through
  // before the drawing order is asked.
  if (top == nullptr || hit == nullptr || holds(*top, hit)) return top;
  return hit_drawn_after_top ? nullptr : top;
}

float along(const ScrollList& list, Vec3 v) { return list.axis == ScrollList::Axis::x ? v.x : v.y; }
void set_along(const ScrollList& list, Vec3& v, float value) {
  (list.axis == ScrollList::Axis::x ? v.x : v.y) = value;
}
}  // namespace

void Input::queue_press(Vec2 point) { queue_.push_back({Event::Kind::press, point}); }
void Input::queue_press_nowhere() { queue_.push_back({Event::Kind::press_nowhere, {}}); }
void Input::queue_release() { queue_.push_back({Event::Kind::release, {}}); }
void Input::queue_move(Vec2 point) { queue_.push_back({Event::Kind::move, point}); }
void Input::queue_back() { queue_.push_back({Event::Kind::back, {}}); }

// Usability is judged on each call, so a selected button that is hidden or made not interactable
// reads as null, yet comes back if it is usable again and the handle hasn't been reset.
SceneObject* Input::selected() const {
  SceneObject* object = selected_.get();
  if (object == nullptr || !object->shown()) return nullptr;
  const Button* button = object->button();
  if (button == nullptr || !button->interactable()) return nullptr;
  return object;
}

// Leaves held_ and position_ alone: the finger may still be down, and its release then ends the
// touch without a click.
void Input::forget_controls() {
  selected_.reset();
  pressed_.reset();
  drag_list_.reset();
  dragging_ = false;
}

// Handles at most one accepted press or release a frame, so began_ and ended_ are not both set and
// a quick tap is seen as held for a frame. Moves and back events aren't limited, but those behind
// a waiting press or release wait with it.
void Input::process_frame(Engine& engine) {
  began_ = ended_ = back_ = false;
  bool transition = false;
  while (!queue_.empty()) {
    const Event event = queue_.front();
    const bool is_transition =
        event.kind == Event::Kind::press || event.kind == Event::Kind::press_nowhere || event.kind == Event::Kind::release;
    if (is_transition && transition) break;
    queue_.pop_front();
    switch (event.kind) {
      case Event::Kind::move: moved(event.point); break;
      case Event::Kind::back: back_ = true; break;
      case Event::Kind::press:
      case Event::Kind::press_nowhere:
        if (held_) break;
        transition = true;
        began(engine, event.point, event.kind == Event::Kind::press_nowhere);
        break;
      case Event::Kind::release:
        // A release with no touch held is dropped and doesn't use up the frame's transition, so a
        // press behind it still counts now.
        if (!held_) break;
        transition = true;
        ended(engine);
        break;
    }
  }
}

// Clears what the last touch left before looking for a new target. A press nowhere still counts as
// a held touch, but it drops the selection and starts neither a click nor a drag.
void Input::began(Engine& engine, Vec2 point, bool nowhere) {
  held_ = began_ = true;
  position_ = point;
  pressed_nowhere_ = nowhere;
  pressed_.reset();
  dragging_ = false;
  drag_list_.reset();
  SceneObject* hit = nowhere ? nullptr : engine.hit_test(point);
  Button* button = hit != nullptr ? hit->button() : nullptr;
  if (button != nullptr && button->enabled && button->interactable()) {
    selected_ = pressed_ = hit->handle();
  } else {
    selected_.reset();
  }
  if (nowhere) return;
  if (SceneObject* list = draggable_list_at(engine, point, hit)) {
    if (SceneObject* content = list->find_descendant(list->scroll()->content)) {
      drag_list_ = list->handle();
      drag_start_ = point;
      drag_content_start_ = content->local_position();
    }
  }
}

// The position is updated even when no list is dragged, because ended tests the release against
// it; the release event brings no point of its own.
void Input::moved(Vec2 point) {
  position_ = point;
  SceneObject* list = drag_list_.get();
  if (!held_ || list == nullptr) return;
  const ScrollList& scroll = *list->scroll();
  SceneObject* content = list->find_descendant(scroll.content);
  if (content == nullptr) return;
  const float delta = scroll.axis == ScrollList::Axis::x ? point.x - drag_start_.x : point.y - drag_start_.y;
  if (!dragging_ && std::fabs(delta) > kDragThreshold) {
    dragging_ = true;
    pressed_.reset();  // a drag is never a click
  }
  if (!dragging_) return;
  Vec3 position = content->local_position();
  // Adds the full distance since the press to where the content started. From -100 with a delta of
  // -250 and min -300, the sum -350 is held at -300.
  set_along(scroll, position, std::clamp(along(scroll, drag_content_start_) + delta, scroll.min, scroll.max));
  content->set_local_position(position);
}

void Input::snap_dragged_list() {
  SceneObject* list = drag_list_.get();
  if (list == nullptr) return;
  const ScrollList& scroll = *list->scroll();
  SceneObject* content = list->find_descendant(scroll.content);
  // A page of zero or less means free scrolling: the content stays where it was let go, and the
  // division below is never reached.
  if (content == nullptr || scroll.page <= 0) return;
  Vec3 position = content->local_position();
  const float pages = std::round((along(scroll, position) - scroll.min) / scroll.page);
  // Clamped because max need not lie on a page. With min -250, max 0 and page 100, content at 0 is
  // 2.5 pages along, rounds to 3 and would land at 50.
  set_along(scroll, position, std::clamp(scroll.min + pages * scroll.page, scroll.min, scroll.max));
  content->set_local_position(position);
}

void Input::ended(Engine& engine) {
  held_ = false;
  ended_ = true;
  if (dragging_) {
    // Has to come before drag_list_ is reset, since the snap finds its list through that handle.
    snap_dragged_list();
    dragging_ = false;
    drag_list_.reset();
    return;
  }
  drag_list_.reset();
  SceneObject* pressed = pressed_.get();
  pressed_.reset();
  if (pressed == nullptr || !pressed->shown()) return;
  Button* button = pressed->button();
  // The button was usable at the press, but may have been switched off during the frames the touch
  // was held, so it is asked again.
  if (button == nullptr || !button->enabled || !button->interactable()) return;
  if (engine.hit_test(position_) != pressed) return;  // released somewhere else
  button->click();
}

}  // namespace engine
