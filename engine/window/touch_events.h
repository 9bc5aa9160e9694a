#pragma once

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/core/touch_layer.h"
#include "engine/core/touch_router.h"
#include "engine/render/letterbox.h"

namespace engine {

// Decodes SDL mouse, finger and key events, once, into the one touch and the
// back key, and hands them to the router (overlays first, then the game).
// The left mouse button and the first finger down are the touch; a second
// finger while one is down is ignored. Escape and the Android back key are
// the back key, on release.
class TouchEvents final {
 public:
  // The letterbox in window coordinates (the space of mouse events) and the
  // window's size in those units (finger events come as fractions of it).
  void set_window(const Letterbox& box, int window_width, int window_height) {
    box_ = box;
    window_width_ = window_width;
    window_height_ = window_height;
  }

  // True when the event was the touch or the back key. `layer`: what is
  // shown over the game, or null.
  bool handle(const SDL_Event& event, TouchLayer* layer, Input& input);

  // Ends a touch still down when the window loses focus, so the game never
  // waits for a release that goes to another window.
  void cancel(Input& input);

  bool touching() const { return source_ != Source::none; }
  const TouchRouter& router() const { return router_; }
  // The keyboard and gamepad share the one touch (engine/window/key_events.h).
  TouchRouter& router() { return router_; }

 private:
  enum class Source { none, mouse, finger };
  Vec2 from_window(float x, float y) const { return box_.to_canvas({x, y}); }
  Vec2 from_finger(const SDL_TouchFingerEvent& f) const {
    return from_window(f.x * static_cast<float>(window_width_), f.y * static_cast<float>(window_height_));
  }
  bool own_finger(const SDL_TouchFingerEvent& f) const {
    return source_ == Source::finger && f.touchId == touch_id_ && f.fingerId == finger_id_;
  }

  Letterbox box_;
  int window_width_ = 1, window_height_ = 1;
  Source source_ = Source::none;
  SDL_TouchID touch_id_ = 0;
  SDL_FingerID finger_id_ = 0;
  TouchRouter router_;
};

}  // namespace engine
