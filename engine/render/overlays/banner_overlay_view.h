#pragma once

#include <optional>

#include "engine/ads/ad_overlays.h"
#include "engine/render/canvas_rect.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/overlays/pressed_control.h"

namespace engine {

class SimulatedAds;

// The banners along one edge of the canvas, as the SDK sizes them: the
// stand-in banner picture lies over the game there, and a tap on it is a tap
// on the advert. Touches elsewhere, and the back key, go to the game.
class BannerOverlayView final : public OverlayLayer {
 public:
  // The stand-in advert's words: it should look like an advert, not a glitch.
  static constexpr const char* kTitle = "Power Shake";
  static constexpr const char* kLine = "Refuel after every workout";
  static constexpr const char* kButton = "OPEN";

  explicit BannerOverlayView(SimulatedAds& ads, ScreenEdge edge = ScreenEdge::bottom) : ads_(ads), edge_(edge) {}

  void draw(OverlayPainter& painter) override;
  bool press(Vec2 canvas_point) override;
  bool release(Vec2 canvas_point) override;
  bool back() override { return false; }
  std::string covering(Vec2 canvas_point) const override;

  // Where the strip lies on the canvas: centred, against its edge, at most the canvas's width.
  static CanvasRect strip_rect(const BannerStrip& strip, ScreenEdge edge);

 private:
  std::optional<CanvasRect> shown_rect() const;

  SimulatedAds& ads_;
  ScreenEdge edge_;
  PressedControl pressed_;
};

}  // namespace engine
