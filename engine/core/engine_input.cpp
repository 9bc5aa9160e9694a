// Turning the front end's raw touch events into the frame's touch state, the
// selected control, clicks on release and scroll-list drags.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

namespace {
constexpr float kDragThreshold = 12.0f;  // canvas units before a press becomes a drag

// Shown objects are visited in drawing order and each list under the point overwrites `top`, so
// the last one drawn wins. The point is first taken into the list's own space, where the list
// spans half its size either side of zero: a list 200 wide takes local x from -100 to 100. A list
// whose transform can't be inverted is no match.
SceneObject* scroll_list_at(const Engine& engine, Vec2 point) {
  SceneObject* top = nullptr;
  engine.for_each_shown([&](SceneObject& o) {
    if (o.scroll() == nullptr) return;
    Vec2 local;
    if (o.world_transform().invert_point(point, local) && std::fabs(local.x) <= o.size().x / 2 &&
        std::fabs(local.y) <= o.size().y / 2)
      top = &o;
  });
  return top;
}

float along(const ScrollList& list, Vec3 v) { return list.axis == ScrollList::Axis::x ? v.x : v.y; }
void set_along(const ScrollList& list, Vec3& v, float value) {
  (list.axis == ScrollList::Axis::x ? v.x : v.y) = value;
}
}  // namespace

void Engine::process_input() {
  // These three flags hold for one frame, so they are cleared before the queue is read, while
  // held_ and position_ carry over from frame to frame.
  input_.began_ = input_.ended_ = input_.back_ = false;
  bool transition = false;  // one press or release per frame, so a quick tap spans two frames
  while (!input_.queue_.empty()) {
    const Input::Event event = input_.queue_.front();
    const bool is_transition = event.kind == Input::Event::Kind::press ||
                               event.kind == Input::Event::Kind::press_nowhere ||
                               event.kind == Input::Event::Kind::release;
    // The event is left at the front for the next frame, and all behind it waits too, which keeps
    // the order. With a press and a release queued together, this frame handles the press and the
    // next one the release.
    if (is_transition && transition) break;
    input_.queue_.pop_front();
    switch (event.kind) {
      case Input::Event::Kind::move: touch_moved(event.point); break;
      case Input::Event::Kind::back: input_.back_ = true; break;
      case Input::Event::Kind::press:
      case Input::Event::Kind::press_nowhere:
        // A second press while one is held is dropped without counting as the frame's transition,
        // so a release queued behind it is still handled in this frame.
        if (input_.held_) break;
        transition = true;
        touch_began(event.point, event.kind == Input::Event::Kind::press_nowhere);
        break;
      case Input::Event::Kind::release:
        if (!input_.held_) break;
        transition = true;
        touch_ended();
        break;
    }
  }
}

void Engine::touch_began(Vec2 point, bool nowhere) {
  input_.held_ = input_.began_ = true;
  input_.position_ = point;
  input_.pressed_nowhere_ = nowhere;
  input_.pressed_.reset();
  input_.dragging_ = false;
  input_.drag_list_.reset();
  SceneObject* hit = nowhere ? nullptr : hit_test(point);
  Button* button = hit != nullptr ? hit->button() : nullptr;
  if (button != nullptr && button->enabled && button->interactable()) {
    // The two handles part ways later: pressed_ ends with the release or the start of a drag,
    // while selected_ stays until a later press replaces or clears it.
    input_.selected_ = input_.pressed_ = hit->handle();
  } else {
    input_.selected_.reset();
  }
  if (nowhere) return;
  if (SceneObject* list = scroll_list_at(*this, point)) {
    // Whatever takes the touch on top of the list (a pop-up's backdrop) keeps the drag from it.
    for (const SceneObject* o = hit; o != nullptr && o != list; o = o->parent())
      if (o->parent() == nullptr) return;
    if (SceneObject* content = list->find_descendant(list->scroll()->content)) {
      input_.drag_list_ = list->handle();
      // Moves are measured from the press and not from the last move, so a finger that overshoots
      // a limit and comes back finds the content in step with it.
      input_.drag_start_ = point;
      input_.drag_content_start_ = content->local_position();
    }
  }
}

void Engine::touch_moved(Vec2 point) {
  input_.position_ = point;
  SceneObject* list = input_.drag_list_.get();
  if (!input_.held_ || list == nullptr) return;
  const ScrollList& scroll = *list->scroll();
  SceneObject* content = list->find_descendant(scroll.content);
  if (content == nullptr) return;
  const float delta = scroll.axis == ScrollList::Axis::x ? point.x - input_.drag_start_.x : point.y - input_.drag_start_.y;
  // Exactly 12 units is still a press. At 13 the drag starts and the content moves by the full 13,
  // as the threshold isn't taken off the delta.
  if (!input_.dragging_ && std::fabs(delta) > kDragThreshold) {
    input_.dragging_ = true;
    input_.pressed_.reset();  // a drag is never a click
  }
  if (!input_.dragging_) return;
  Vec3 position = content->local_position();
  set_along(scroll, position, std::clamp(along(scroll, input_.drag_content_start_) + delta, scroll.min, scroll.max));
  content->set_local_position(position);
}

void Engine::touch_ended() {
  input_.held_ = false;
  input_.ended_ = true;
  if (input_.dragging_) {
    if (SceneObject* list = input_.drag_list_.get()) {
      const ScrollList& scroll = *list->scroll();
      if (SceneObject* content = list->find_descendant(scroll.content); content != nullptr && scroll.page > 0) {
        Vec3 position = content->local_position();
        // Rounds to the nearest page counted from min. With min -300, page 100 and the content at
        // -170, 1.3 pages round to 1 and the list settles at -200.
        const float pages = std::round((along(scroll, position) - scroll.min) / scroll.page);
        set_along(scroll, position, std::clamp(scroll.min + pages * scroll.page, scroll.min, scroll.max));
        content->set_local_position(position);
      }
    }
    input_.dragging_ = false;
    input_.drag_list_.reset();
    return;
  }
  input_.drag_list_.reset();
  SceneObject* pressed = input_.pressed_.get();
  // Emptied before any of the returns below, so no press is left over for a later release, and a
  // click handler already finds it gone.
  input_.pressed_.reset();
  if (pressed == nullptr || !pressed->shown()) return;
  Button* button = pressed->button();
  if (button == nullptr || !button->enabled || !button->interactable()) return;
  if (hit_test(input_.position_) != pressed) return;  // released somewhere else
  button->click();
}

}  // namespace engine
