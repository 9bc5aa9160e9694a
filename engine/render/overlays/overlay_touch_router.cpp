/*
 * Decides for each SDL event whether the overlay or the game gets it. source_ records which device
 * holds the layer's touch, and for a finger the ids say which one; window positions become canvas
 * points before the layer sees them. Motion is swallowed during a held touch but not passed to the
 * layer.
 */
#include "engine/render/overlays/overlay_touch_router.h"

namespace engine {

bool OverlayTouchRouter::press(Source source, Vec2 window_point, OverlayLayer& layer, bool game_touching) {
  // A second touch while the layer holds one: neither the layer nor the game gets it.
  if (source_ != Source::none) return true;
  if (game_touching) return false;
  if (!layer.press(box_.to_canvas(window_point))) return false;
  source_ = source;
  return true;
}

bool OverlayTouchRouter::handle(const SDL_Event& event, OverlayLayer& layer, bool game_touching) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events SDL makes up from touches: the finger events handle those.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      return press(Source::mouse, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, layer,
                   game_touching);
    case SDL_MOUSEMOTION:
      return event.motion.which != SDL_TOUCH_MOUSEID && source_ != Source::none;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      if (source_ != Source::mouse) return false;
      source_ = Source::none;
      layer.release(box_.to_canvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      return true;
    case SDL_FINGERDOWN:
      // press also returns true for a swallowed second touch, so this check must come first:
      // otherwise the second finger's ids would replace the holder's and the real release would go
      // unrecognised.
      if (source_ != Source::none) return true;
      if (!press(Source::finger, from_finger(event.tfinger), layer, game_touching)) return false;
      touch_id_ = event.tfinger.touchId;
      finger_id_ = event.tfinger.fingerId;
      return true;
    case SDL_FINGERMOTION:
      return source_ != Source::none;
    case SDL_FINGERUP:
      // Another finger lifting is swallowed while the layer holds a touch, and the hold goes on.
      if (!own_finger(event.tfinger)) return source_ != Source::none;
      source_ = Source::none;
      layer.release(box_.to_canvas(from_finger(event.tfinger)));
      return true;
    case SDL_KEYUP:
      // Back acts when the key is let go; the key-down event falls through to the game.
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        return layer.back();
      return false;
    default:
      return false;
  }
}

}  // namespace engine
