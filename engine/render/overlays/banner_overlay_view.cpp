#include "engine/render/overlays/banner_overlay_view.h"

#include <algorithm>

#include "engine/ads/simulated_ads.h"
#include "engine/render/overlays/overlay_painter.h"
#include "engine/render/overlays/overlay_style.h"

namespace engine {

CanvasRect BannerOverlayView::strip_rect(const BannerStrip& strip, ScreenEdge edge) {
  const float width = std::min(static_cast<float>(strip.width), kCanvasWidth);
  const float height = std::min(static_cast<float>(strip.height), kCanvasHeight);
  const CanvasRect canvas = CanvasRect::whole_canvas();
  if (edge == ScreenEdge::top) return {-width / 2, canvas.y1 - height, width / 2, canvas.y1};
  return {-width / 2, canvas.y0, width / 2, canvas.y0 + height};
}

std::optional<CanvasRect> BannerOverlayView::shown_rect() const {
  const BannerStrip strip = ads_.banner_strip(edge_);
  if (!strip.visible || strip.width <= 0 || strip.height <= 0) return std::nullopt;
  return strip_rect(strip, edge_);
}

void BannerOverlayView::draw(OverlayPainter& painter) {
  const auto rect = shown_rect();
  if (!rect) return;
  painter.fill(*rect, overlay_style::kScreenBlack);
  painter.picture("ad_banner", *rect);
  overlay_style::ad_tag(painter, {rect->x1 - 40, rect->y1 - 10});
}

bool BannerOverlayView::press(Vec2 p) {
  const auto rect = shown_rect();
  if (!rect || !rect->contains(p)) return false;
  pressed_.begin(0);
  return true;
}

std::string BannerOverlayView::covering(Vec2 p) const {
  const auto rect = shown_rect();
  if (!rect || !rect->contains(p)) return "";
  return edge_ == ScreenEdge::top ? "the top banner advert" : "the bottom banner advert";
}

bool BannerOverlayView::release(Vec2 p) {
  if (!pressed_.holding()) return false;
  const auto rect = shown_rect();
  const bool on_banner = rect && rect->contains(p);
  if (pressed_.end(on_banner ? 0 : PressedControl::kNone) == 0) ads_.banner_pressed(edge_);
  return true;
}

}  // namespace engine
