/*
 * Draws the platform's current notice, when there is one, as wrapped text centred on a full-width
 * strip.
 */
#include "engine/render/overlays/notice_overlay_view.h"

#include "engine/render/canvas_rect.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/overlays/overlay_style.h"

namespace engine {

namespace {

constexpr float kStripY = 430;  // below the money bar, above the stations
constexpr float kStripHeight = 150;
constexpr float kMargin = 30;

}  // namespace

void NoticeOverlayView::draw(OverlayPainter& painter) {
  // No platform set, or an empty notice, draws nothing at all.
  if (platform_ == nullptr || platform_->notice().empty()) return;
  // Centred on 430 and 150 high, the strip runs from y 355 to 505.
  const CanvasRect strip = CanvasRect::centred({0, kStripY}, {kCanvasWidth, kStripHeight});
  painter.fill(strip, overlay_style::kBackdrop);
  // Canvas y grows upwards, so this 6-unit line lies along the top edge.
  painter.fill({strip.x0, strip.y1 - 6, strip.x1, strip.y1}, overlay_style::kAccent);
  TextStyle style;
  style.size = 30;
  style.color = overlay_style::kText;
  style.wrap_width = kCanvasWidth - 2 * kMargin;
  painter.text(platform_->notice(), strip.centre(), style);
}

}  // namespace engine
