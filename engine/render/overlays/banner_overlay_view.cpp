/*
 * Shows the banner strip of one canvas edge and turns taps on it into advert presses. Drawing,
 * touch and covering all ask shown_rect, which reads the strip from the ads object anew, so they
 * agree on where the banner is and whether it is there. A press on the strip is held until its
 * release, which decides whether the tap counts.
 */
#include "engine/render/overlays/banner_overlay_view.h"

#include <algorithm>

#include "engine/ads/simulated_ads.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/overlays/overlay_style.h"

namespace engine {

CanvasRect BannerOverlayView::strip_rect(const BannerStrip& strip, ScreenEdge edge) {
  // Both sizes are capped at the canvas. A bottom strip of 720 x 112 spans x from -360 to 360 and
  // y from canvas.y0 to canvas.y0 + 112.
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
  // Where the stand-in picture leaves room: a title and a line beside its
  // icon, the button's word on its button (fractions of the 720 x 112 art).
  const float w = rect->width(), h = rect->height();
  // Fractions run right and down from the top-left corner, hence the minus for y: on a 720 x 112
  // strip the title's anchor is 116 right of x0 and 38 below y1.
  auto at = [&](float fx, float fy) { return Vec2{rect->x0 + w * fx, rect->y1 - h * fy}; };
  TextStyle title;
  title.size = 30;
  title.bold = true;
  title.align = TextAlign::left;
  title.color = overlay_style::kText;
  painter.text(kTitle, at(116.0f / 720, 38.0f / 112), title);
  TextStyle line = title;
  line.size = 22;
  line.bold = false;
  line.color = overlay_style::kFaint;
  painter.text(kLine, at(116.0f / 720, 78.0f / 112), line);
  // Copied from the title to keep its bold face; the left alignment has to be replaced so that the
  // word centres on its anchor.
  TextStyle button = title;
  button.size = 26;
  button.align = TextAlign::center;
  button.color = overlay_style::kInk;
  painter.text(kButton, at(630.0f / 720, 56.0f / 112), button);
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
  // Read again, since the strip may have gone or changed during the touch; then the release is off
  // the banner and is no tap. It is still reported as taken, because this view took the press.
  const auto rect = shown_rect();
  const bool on_banner = rect && rect->contains(p);
  if (pressed_.end(on_banner ? 0 : PressedControl::kNone) == 0) ads_.banner_pressed(edge_);
  return true;
}

}  // namespace engine
