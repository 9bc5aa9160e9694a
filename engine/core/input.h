#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace engine {

class SceneObject;

// One touch at a time. Front ends queue raw events; the engine turns them
// into the frame's touch state, the selected control and clicks.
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

 private:
  friend class Engine;
  struct Event {
    enum class Kind { press, press_nowhere, release, move, back } kind;
    Vec2 point;
  };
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
