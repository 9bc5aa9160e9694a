#pragma once

#include "engine/core/math.h"
#include "engine/render/letterbox.h"

namespace engine {

// An upright rectangle in canvas units (origin at the centre, y up).
struct CanvasRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, bottom, right, top

  static constexpr CanvasRect centred(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
  }
  static constexpr CanvasRect whole_canvas() {
    return {-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth / 2, kCanvasHeight / 2};
  }

  constexpr float width() const { return x1 - x0; }
  constexpr float height() const { return y1 - y0; }
  constexpr Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  // The same centre, grown by `margin` on every side (a finger-sized hit area).
  constexpr CanvasRect grown(float margin) const { return {x0 - margin, y0 - margin, x1 + margin, y1 + margin}; }
};

}  // namespace engine
