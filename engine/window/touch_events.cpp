/*
 * Turns SDL events into press, move, release and back calls on the router, following one touch at
 * a time. source_ remembers which device began the touch, and only that device can move or end it.
 * Positions are converted with the sizes from set_window(), which must be current before handle()
 * is called.
 */
#include "engine/window/touch_events.h"

namespace engine {

bool TouchEvents::handle(const SDL_Event& event, TouchLayer* layer, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events SDL makes up from touches: the finger events handle those.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      if (source_ != Source::none) return false;
      source_ = Source::mouse;
      router_.press(from_window(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), layer, input);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::mouse) return false;
      router_.move(from_window(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), input);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      if (source_ != Source::mouse) return false;
      source_ = Source::none;
      router_.release(from_window(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), layer, input);
      return true;
    case SDL_FINGERDOWN:
      if (source_ != Source::none) return false;
      source_ = Source::finger;
      touch_id_ = event.tfinger.touchId;
      finger_id_ = event.tfinger.fingerId;
      router_.press(from_finger(event.tfinger), layer, input);
      return true;
    case SDL_FINGERMOTION:
      // Both ids must match: if a second finger lands and lifts while the first is down, its
      // release does not end the first finger's touch.
      if (!own_finger(event.tfinger)) return false;
      router_.move(from_finger(event.tfinger), input);
      return true;
    case SDL_FINGERUP:
      if (!own_finger(event.tfinger)) return false;
      source_ = Source::none;
      router_.release(from_finger(event.tfinger), layer, input);
      return true;
    case SDL_KEYUP:
      // Counts as handled whether or not anything reacted to it.
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        router_.back(layer, input);
        return true;
      }
      return false;
    default:
      return false;
  }
}

// With source_ cleared, the late release of the cancelled touch is ignored and a new press is
// accepted at once.
void TouchEvents::cancel(Input& input) {
  source_ = Source::none;
  router_.cancel(input);
}

}  // namespace engine
