#pragma once

#include <vector>

#include "engine/render/overlay_layer.h"

namespace engine {

// Layers drawn bottom first; input goes to the topmost that takes it, and a
// touch's release to the layer that took its press, even if another layer
// came up meanwhile. The layers are not owned.
class OverlayStack final : public OverlayLayer {
 public:
  // Adds a layer on top of those already added.
  void add(OverlayLayer& layer) { layers_.push_back(&layer); }

  void draw(OverlayPainter& painter) override;
  bool press(Vec2 canvas_point) override;
  bool release(Vec2 canvas_point) override;
  bool back() override;
  std::string covering(Vec2 canvas_point) const override;

 private:
  std::vector<OverlayLayer*> layers_;
  OverlayLayer* holder_ = nullptr;  // the layer that took the current touch
};

}  // namespace engine
