#include "engine/render/overlays/overlay_style.h"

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

}  // namespace engine::overlay_style
