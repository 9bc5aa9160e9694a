#include "engine/render/overlays/overlay_style.h"

#include <algorithm>
#include <cmath>

#include "engine/render/overlay_painter.h"

namespace engine::overlay_style {

void ad_tag(OverlayPainter& painter, Vec2 top_left) {
  const CanvasRect tag{top_left.x, top_left.y - 24, top_left.x + 36, top_left.y};
  painter.fill(tag, kAccent);
  TextStyle style;
  style.size = 17;
  style.bold = true;
  style.color = kInk;
  painter.text("Ad", tag.centre(), style);
}

int countdown_seconds(double seconds_left) {
  // Sums of frame steps are not exact: 2.0000001 s left still reads 2.
  return std::max(1, static_cast<int>(std::ceil(seconds_left - 1e-6)));
}

}  // namespace engine::overlay_style
