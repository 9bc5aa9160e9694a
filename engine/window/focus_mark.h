#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/overlay_layer.h"

namespace engine {

// Draws the keyboard focus as a bright frame around the focused button, over
// the scene and under what the platform shows (its layer is passed through:
// input goes to it unchanged).
class FocusMark final : public OverlayLayer {
 public:
  static constexpr float kThickness = 8;  // canvas units
  static constexpr float kGap = 6;        // between the button and the frame

  // What to mark (null: nothing) and the platform's layer drawn over it (may be null).
  void set(const SceneObject* focused, OverlayLayer* above) {
    focused_ = focused;
    above_ = above;
  }

  void draw(OverlayPainter& painter) override;
  bool press(Vec2 p) override { return above_ != nullptr && above_->press(p); }
  bool release(Vec2 p) override { return above_ != nullptr && above_->release(p); }
  bool back() override { return above_ != nullptr && above_->back(); }
  std::string covering(Vec2 p) const override { return above_ != nullptr ? above_->covering(p) : ""; }

 private:
  const SceneObject* focused_ = nullptr;
  OverlayLayer* above_ = nullptr;
};

}  // namespace engine
