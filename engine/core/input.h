#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace engine {

class Engine;
class SceneObject;

// The one touch and the back key, and their rules: front ends queue raw
// events between frames; each frame turns them into the touch state, the
// selected control, clicks on release and scroll-list drags.
class Input final {
 public:
  // Front-end side, any time between frames. Points are canvas units.
  void queue_press(Vec2 point);
  void queue_press_nowhere();  // a touch that lands on no control
  void queue_release();
  void queue_move(Vec2 point);
  void queue_back();

  // Game side, valid during a frame.
  bool touch_held() const { return held_; }
  bool touch_began() const { return began_; }
  bool touch_ended() const { return ended_; }
  Vec2 touch_position() const { return position_; }
  bool back_released() const { return back_; }
  // The selected control, or null once it was hidden, destroyed or switched off.
  SceneObject* selected() const;
  void set_selected(ObjectHandle object) { selected_ = object; }
  void clear_selection() { selected_.reset(); }

  // Engine side. At the start of a frame: one press or release per frame, so
  // a quick tap spans two frames.
  void process_frame(Engine& engine);
  // The object was hidden, destroyed or its button switched off: it is
  // neither selected nor pressed any more. Inline: every object hidden passes here.
  void forget(const SceneObject& object) {
    if (selected_.get() == &object) selected_.reset();
    if (pressed_.get() == &object) pressed_.reset();
  }
  // A scene load: no control of the old scene stays selected, pressed or dragged.
  void forget_controls();

 private:
  struct Event {
    enum class Kind { press, press_nowhere, release, move, back } kind;
    Vec2 point;
  };
  void began(Engine& engine, Vec2 point, bool nowhere);
  void moved(Vec2 point);
  void ended(Engine& engine);
  void snap_dragged_list();

  std::deque<Event> queue_;
  bool held_ = false, began_ = false, ended_ = false, back_ = false;
  bool pressed_nowhere_ = false;
  Vec2 position_;
  ObjectHandle selected_;
  ObjectHandle pressed_;  // the button the touch began on, for click-on-release
  ObjectHandle drag_list_;
  Vec2 drag_start_;
  Vec3 drag_content_start_;
  bool dragging_ = false;
};

}  // namespace engine
