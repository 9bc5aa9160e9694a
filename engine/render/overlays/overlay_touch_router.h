#pragma once

#include <SDL.h>

#include "engine/render/letterbox.h"
#include "engine/render/overlays/overlay_layer.h"

namespace engine {

// Offers the window's touch and back key to the overlay layer before the
// game's input sees them. A touch the layer takes stays the layer's to its
// release, and no other touch reaches the game meanwhile; a touch that began
// on the game stays the game's.
class OverlayTouchRouter final {
 public:
  // The letterbox in window coordinates and the window's size, as TouchEvents takes them.
  void set_window(const Letterbox& box, int window_width, int window_height) {
    box_ = box;
    window_width_ = window_width;
    window_height_ = window_height;
  }

  // True when the event went to the layer (or was swallowed for it): the
  // caller must not pass it on. `game_touching`: the game holds a touch now.
  bool handle(const SDL_Event& event, OverlayLayer& layer, bool game_touching);

  // Forgets a touch the layer holds (the window lost focus); its release
  // will not come, so nothing is pressed.
  void cancel() { source_ = Source::none; }
  bool touching() const { return source_ != Source::none; }

 private:
  enum class Source { none, mouse, finger };
  bool press(Source source, Vec2 window_point, OverlayLayer& layer, bool game_touching);
  Vec2 from_finger(const SDL_TouchFingerEvent& f) const {
    return {f.x * static_cast<float>(window_width_), f.y * static_cast<float>(window_height_)};
  }
  bool own_finger(const SDL_TouchFingerEvent& f) const {
    return source_ == Source::finger && f.touchId == touch_id_ && f.fingerId == finger_id_;
  }

  Letterbox box_;
  int window_width_ = 1, window_height_ = 1;
  Source source_ = Source::none;
  SDL_TouchID touch_id_ = 0;
  SDL_FingerID finger_id_ = 0;
};

}  // namespace engine
