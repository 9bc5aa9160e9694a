// The runner's pointer: clicks that scroll their list first and check what is
// on top, and swipes, all through the same router the window uses.
#include <cmath>

#include "engine/headless/click_target.h"
#include "engine/headless/script_runner.h"

namespace engine {

void ScriptRunner::swipe(Vec2 from, Vec2 to, long long steps) {
  Input& input = session_->engine().input();
  router_.press(from, overlays(), input);
  frames(1);
  for (long long i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    router_.move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, input);
    frames(1);
  }
  router_.release(to, overlays(), session_->engine().input());
  frames(1);
}

ScriptRunner::Outcome ScriptRunner::click(const ScriptCommand& c) {
  const Result<SceneObject*> found = object_at(c.args[0], true);
  if (!found) return fail(c, found.error());
  SceneObject* object = *found;
  if (!object->shown()) return fail(c, c.args[0] + " is not shown");
  if (SceneObject* list = click_target::scroll_list_holding(*object)) {
    const ObjectHandle handle = object->handle();
    if (Status scrolled = scroll_into_view(*object, *list); !scrolled) return fail(c, scrolled.error());
    object = handle.get();  // the swipes ran frames
    if (object == nullptr || !object->shown()) return fail(c, c.args[0] + " went away while its list scrolled");
  }
  const Vec2 centre = object->world_transform().apply({0, 0});
  if (const std::string over = click_target::blocker(session_->engine(), overlays(), centre, *object); !over.empty())
    return fail(c, "the tap at its centre would reach " + over + ", which is on top");
  router_.press(centre, overlays(), session_->engine().input());
  frames(1);
  router_.release(std::nullopt, overlays(), session_->engine().input());
  frames(1);
  return Outcome::next;
}

Status ScriptRunner::scroll_into_view(SceneObject& object, SceneObject& list) {
  // Swipes as a player would, so the list's own drag and snapping decide
  // where it rests; a few tries, since snapping may stop short.
  constexpr int kMaxSwipes = 8;
  constexpr float kPastDragThreshold = 20;  // canvas units: a shorter swipe is a tap
  constexpr long long kSwipeFrames = 6;
  const ObjectHandle target_handle = object.handle();
  const ObjectHandle list_handle = list.handle();
  for (int swipe_count = 0;; ++swipe_count) {
    // Frames ran: what the handles held may be gone.
    SceneObject* target = target_handle.get();
    SceneObject* holder = list_handle.get();
    SceneObject* content = holder != nullptr ? holder->find_descendant(holder->scroll()->content) : nullptr;
    if (target == nullptr || content == nullptr) return failure("it went away while its list scrolled");
    if (click_target::in_view(*target, *holder)) return {};
    if (swipe_count == kMaxSwipes)
      return failure("still outside the view of " + holder->path() + " after " + std::to_string(kMaxSwipes) +
                     " swipes");
    const Vec2 from = holder->world_transform().apply({0, 0});
    if (std::string over = click_target::blocker(session_->engine(), overlays(), from, *holder); !over.empty())
      return failure("cannot scroll " + holder->path() + ": " + over + " is on top of it");
    const float distance = click_target::distance_to_middle(*target, *holder);
    const bool along_x = holder->scroll()->axis == ScrollList::Axis::x;
    auto along = [&](float d) { return along_x ? Vec2{from.x + d, from.y} : Vec2{from.x, from.y + d}; };
    const Vec3 before = content->local_position();
    if (std::fabs(distance) <= kPastDragThreshold) {
      // A short distance first goes past the drag threshold, then comes back.
      Input& input = session_->engine().input();
      router_.press(from, overlays(), input);
      frames(1);
      router_.move(along(distance < 0 ? -2 * kPastDragThreshold : 2 * kPastDragThreshold), input);
      frames(1);
      router_.move(along(distance), input);
      frames(1);
      router_.release(along(distance), overlays(), session_->engine().input());
      frames(1);
    } else {
      swipe(from, along(distance), kSwipeFrames);
    }
    if (session_->quit_requested()) return failure("the game quit while the list scrolled");
    content = list_handle.get() != nullptr ? list_handle.get()->find_descendant(holder->scroll()->content) : nullptr;
    if (content != nullptr && content->local_position().x == before.x && content->local_position().y == before.y &&
        target_handle.get() != nullptr && !click_target::in_view(*target_handle.get(), *list_handle.get()))
      return failure("cannot scroll " + holder->path() + " far enough to show it");
  }
}

}  // namespace engine
