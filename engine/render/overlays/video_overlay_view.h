#pragma once

#include <string>

#include "engine/ads/ad_overlays.h"
#include "engine/render/canvas_rect.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/overlays/pressed_control.h"

namespace engine {

class SimulatedAds;

// The rewarded video as the player sees it: a dark backdrop over the whole
// canvas, the stand-in advert playing in a frame, the countdown to the reward
// and a close button. Closing before the countdown ends forfeits the reward
// (the SDK decides that); a tap on the video itself goes to the advertiser.
// While it shows, no touch and no back key reach the game.
class VideoOverlayView final : public OverlayLayer {
 public:
  static constexpr CanvasRect kCloseButton = CanvasRect::centred({300, 580}, {88, 88});
  static constexpr CanvasRect kCountdown = CanvasRect::centred({-200, 580}, {280, 72});
  static constexpr CanvasRect kVideo = CanvasRect::centred({0, -6}, {600, 1066});
  static constexpr float kTouchMargin = 16;  // fingers are wider than the button's picture

  explicit VideoOverlayView(SimulatedAds& ads) : ads_(ads) {}

  void draw(OverlayPainter& painter) override;
  bool press(Vec2 canvas_point) override;
  bool release(Vec2 canvas_point) override;
  bool back() override;
  std::string covering(Vec2 canvas_point) const override;

  // "Reward in 3" while counting down (whole seconds, rounded up), then "Reward earned".
  static std::string countdown_text(const VideoOverlay& overlay);

 private:
  enum Control { close, advert, backdrop };
  static int control_at(Vec2 canvas_point);
  void draw_video(OverlayPainter& painter, double seconds_left);

  SimulatedAds& ads_;
  PressedControl pressed_;
};

}  // namespace engine
