#include "engine/window/focus_mark.h"

#include <algorithm>

#include "engine/render/overlay_painter.h"

namespace engine {

namespace {
constexpr Color kMarkColour{1.0f, 0.82f, 0.25f, 1.0f};  // the game's yellow, seen on light and dark backdrops
constexpr Color kEdgeColour{0.11f, 0.11f, 0.18f, 1.0f};
}  // namespace

void FocusMark::draw(OverlayPainter& painter) {
  if (focused_ != nullptr) {
    // The button's box on the canvas, however it is turned or scaled.
    const Affine2D to_canvas = focused_->world_transform();
    const Vec2 half{focused_->size().x / 2, focused_->size().y / 2};
    CanvasRect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
      const Vec2 p = to_canvas.apply(corner);
      box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    auto frame = [&](float grow, float t, Color colour) {
      const CanvasRect outer = box.grown(grow);
      painter.fill({outer.x0, outer.y1 - t, outer.x1, outer.y1}, colour);  // top
      painter.fill({outer.x0, outer.y0, outer.x1, outer.y0 + t}, colour);  // bottom
      painter.fill({outer.x0, outer.y0, outer.x0 + t, outer.y1}, colour);  // left
      painter.fill({outer.x1 - t, outer.y0, outer.x1, outer.y1}, colour);  // right
    };
    // A bright frame edged dark on both sides: it shows on every backdrop.
    frame(kGap + kThickness + 2, kThickness + 4, kEdgeColour);
    frame(kGap + kThickness, kThickness, kMarkColour);
  }
  if (above_ != nullptr) above_->draw(painter);
}

}  // namespace engine
