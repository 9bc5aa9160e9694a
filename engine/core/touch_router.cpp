/*
 * Keeps one holder for the current touch, set at its start, and sends later moves and the release
 * by it. Game events go into Input's queue; a layer is called directly, and only for press,
 * release and back.
 */
#include "engine/core/touch_router.h"

namespace engine {

void TouchRouter::press(Vec2 point, TouchLayer* layer, Input& input) {
  if (holder_ != Holder::none) return;
  last_point_ = point;
  // The layer gets the point first; the game's queue sees nothing of a press it takes.
  if (layer != nullptr && layer->press(point)) {
    holder_ = Holder::layer;
    return;
  }
  holder_ = Holder::game;
  input.queue_press(point);
}

void TouchRouter::press_nowhere(Input& input) {
  if (holder_ != Holder::none) return;
  holder_ = Holder::game;
  input.queue_press_nowhere();
}

void TouchRouter::move(Vec2 point, Input& input) {
  if (holder_ == Holder::none) return;
  last_point_ = point;
  if (holder_ == Holder::game) input.queue_move(point);
}

void TouchRouter::release(std::optional<Vec2> point, TouchLayer* layer, Input& input) {
  const Holder holder = holder_;
  // Cleared before the layer is called, so during that call touching() is already false.
  holder_ = Holder::none;
  if (point) last_point_ = *point;
  if (holder == Holder::layer) {
    if (layer != nullptr) layer->release(last_point_);
  } else if (holder == Holder::game) {
    // The release is judged where it happens.
    if (point) input.queue_move(*point);
    input.queue_release();
  }
}

void TouchRouter::back(TouchLayer* layer, Input& input) {
  // Independent of holder_, so back works during a touch too.
  if (layer != nullptr && layer->back()) return;
  input.queue_back();
}

void TouchRouter::cancel(Input& input) {
  // Released where it last was: moving it away would drag an open scroll list.
  if (holder_ == Holder::game) input.queue_release();
  holder_ = Holder::none;
}

}  // namespace engine
