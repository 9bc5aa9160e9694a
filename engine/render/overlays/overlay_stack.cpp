/*
 * Treats several layers as one: drawing goes first to last, while presses and the back key are
 * offered last to first, so the topmost layer gets them first.
 */
#include "engine/render/overlays/overlay_stack.h"

namespace engine {

void OverlayStack::draw(OverlayPainter& painter) {
  for (OverlayLayer* layer : layers_) layer->draw(painter);
}

bool OverlayStack::press(Vec2 canvas_point) {
  holder_ = nullptr;
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    if ((*it)->press(canvas_point)) {
      holder_ = *it;
      return true;
    }
  }
  return false;
}

bool OverlayStack::release(Vec2 canvas_point) {
  // Cleared before the call, so a touch is released at most once.
  OverlayLayer* holder = holder_;
  holder_ = nullptr;
  return holder != nullptr && holder->release(canvas_point);
}

bool OverlayStack::back() {
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
    if ((*it)->back()) return true;
  return false;
}

}  // namespace engine
