/*
 * Turns SDL mouse, finger and key events into queued presses, moves, releases and back requests on
 * Input, and returns whether the event was used. source_ records which device holds the current
 * press. While it is set, another press is refused, so a press is followed by its own release or
 * by cancel() before the next one begins.
 */
#include "engine/render/touch_events.h"

namespace engine {

bool TouchEvents::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events SDL makes up from touches: the finger events handle those.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      if (source_ != Source::none) return false;
      source_ = Source::mouse;
      input.queue_press(from_window(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::mouse) return false;
      input.queue_move(from_window(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      // The synthetic-touch and left-button tests match those of the press, so letting go of
      // another button does not end it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      if (source_ != Source::mouse) return false;
      source_ = Source::none;
      // The release is judged where it happens.
      input.queue_move(from_window(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      input.queue_release();
      return true;
    case SDL_FINGERDOWN:
      if (source_ != Source::none) return false;
      source_ = Source::finger;
      // Remembered so that another finger's motion or lift can be told from this one's.
      touch_id_ = event.tfinger.touchId;
      finger_id_ = event.tfinger.fingerId;
      input.queue_press(from_finger(event.tfinger));
      return true;
    case SDL_FINGERMOTION:
      if (!own_finger(event.tfinger)) return false;
      input.queue_move(from_finger(event.tfinger));
      return true;
    case SDL_FINGERUP:
      if (!own_finger(event.tfinger)) return false;
      source_ = Source::none;
      input.queue_move(from_finger(event.tfinger));
      input.queue_release();
      return true;
    case SDL_KEYUP:
      // Acts on key-up because a held key repeats its key-down events; AC_BACK is Android's back
      // button.
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        input.queue_back();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void TouchEvents::cancel(Input& input) {
  // With no press under way there is nothing to release.
  if (source_ == Source::none) return;
  // Released where it last was: moving it away would drag an open scroll list.
  source_ = Source::none;
  input.queue_release();
}

}  // namespace engine
