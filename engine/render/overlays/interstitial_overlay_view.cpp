/*
 * Shows a full-canvas advert while the ads object reports one visible, and turns touches and the
 * back key into calls on that object. Each drawing or input method asks it for the current state,
 * so the only thing remembered here is the control a touch began on. A press records that control,
 * and the release acts only when it ends over the same one.
 */
#include "engine/render/overlays/interstitial_overlay_view.h"

#include "engine/ads/simulated_ads.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/overlays/overlay_style.h"

namespace engine {

int InterstitialOverlayView::control_at(Vec2 p) const {
  // Before it may be closed, the corner is just more advert.
  if (ads_.interstitial_overlay().closable && kCloseButton.grown(kTouchMargin).contains(p)) return close;
  return advert;
}

void InterstitialOverlayView::draw(OverlayPainter& painter) {
  const InterstitialOverlay overlay = ads_.interstitial_overlay();
  if (!overlay.visible) return;
  const CanvasRect canvas = CanvasRect::whole_canvas();
  painter.fill(canvas, overlay_style::kScreenBlack);
  painter.picture("ad_fullscreen", canvas);
  overlay_style::ad_tag(painter, {canvas.x0 + 16, canvas.y1 - 16});
  // Until the close button comes, a countdown in its place says how long:
  // an advert with no way out looks like a glitch.
  if (overlay.closable) {
    painter.picture("btn_close", kCloseButton);
  } else {
    painter.picture("hud_plain", kCountdown);
    TextStyle countdown;
    countdown.size = 28;
    countdown.bold = true;
    countdown.color = overlay_style::kText;
    painter.text(countdown_text(overlay.seconds_left), kCountdown.centre(), countdown);
  }
}

std::string InterstitialOverlayView::countdown_text(double seconds_left) {
  return "Close in " + std::to_string(overlay_style::countdown_seconds(seconds_left));
}

bool InterstitialOverlayView::press(Vec2 p) {
  // False lets the touch go on to whatever lies beneath; while the advert is visible every press
  // is taken, even one that hits no button.
  if (!ads_.interstitial_overlay().visible) return false;
  pressed_.begin(control_at(p));
  return true;
}

std::string InterstitialOverlayView::covering(Vec2) const {
  return ads_.interstitial_overlay().visible ? "the interstitial advert" : "";
}

bool InterstitialOverlayView::release(Vec2 p) {
  if (!pressed_.holding()) return false;
  // The hold ends before visibility is checked, so a vanished advert leaves no stale press. If the
  // corner becomes closable between press and release, the press was recorded as advert and the
  // release finds close: they differ, and neither action runs.
  const int control = pressed_.end(control_at(p));
  if (!ads_.interstitial_overlay().visible) return true;
  if (control == close) ads_.interstitial_close_pressed();
  if (control == advert) ads_.fullscreen_ad_pressed();
  return true;
}

bool InterstitialOverlayView::back() {
  const InterstitialOverlay overlay = ads_.interstitial_overlay();
  if (!overlay.visible) return false;
  // Before the advert is closable the key is still reported as used, but nothing closes.
  if (overlay.closable) ads_.interstitial_close_pressed();
  return true;
}

}  // namespace engine
