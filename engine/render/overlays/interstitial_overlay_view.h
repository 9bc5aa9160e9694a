#pragma once

#include <string>

#include "engine/render/canvas_rect.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/overlays/pressed_control.h"

namespace engine {

class SimulatedAds;

// The interstitial: the stand-in advert over the whole canvas, with a close
// button once the SDK lets it be closed. The back key closes it then too, as
// on a phone; before that it is swallowed. No touch reaches the game under it.
class InterstitialOverlayView final : public OverlayLayer {
 public:
  static constexpr CanvasRect kCloseButton = CanvasRect::centred({300, 580}, {88, 88});
  static constexpr CanvasRect kCountdown = CanvasRect::centred({0, 580}, {240, 64});
  // "Close in 3": whole seconds until the close button shows, never 0.
  static std::string countdown_text(double seconds_left);
  static constexpr float kTouchMargin = 16;

  explicit InterstitialOverlayView(SimulatedAds& ads) : ads_(ads) {}

  void draw(OverlayPainter& painter) override;
  bool press(Vec2 canvas_point) override;
  bool release(Vec2 canvas_point) override;
  bool back() override;
  std::string covering(Vec2 canvas_point) const override;

 private:
  enum Control { close, advert };
  int control_at(Vec2 canvas_point) const;

  SimulatedAds& ads_;
  PressedControl pressed_;
};

}  // namespace engine
