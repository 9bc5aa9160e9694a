/*
 * Makes several layers act as one: drawing runs from the first added to the last, while presses,
 * the back key and covering ask from the last added down and stop at the first that answers.
 */
#include "engine/render/overlay_stack.h"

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

std::string OverlayStack::covering(Vec2 canvas_point) const {
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
    if (std::string what = (*it)->covering(canvas_point); !what.empty()) return what;
  return "";
}

bool OverlayStack::release(Vec2 canvas_point) {
  // Cleared before the layer is told, so a second release without a new press reaches no layer.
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
