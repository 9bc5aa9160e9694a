#pragma once

#include <string>

#include "engine/render/overlays/canvas_rect.h"
#include "engine/render/overlays/overlay_layer.h"
#include "engine/render/overlays/pressed_control.h"
#include "engine/services/services_overlay.h"

namespace engine {

class SimulatedGameServices;

// The game services' own screens, leaderboards or achievements: a panel over
// the game listing each entry's title with the player's best score or its
// unlocked mark, closed by its close button or the back key. While it shows,
// the game under it gets no touch.
class ServicesScreenView final : public OverlayLayer {
 public:
  static constexpr CanvasRect kPanel = CanvasRect::centred({0, -40}, {660, 1040});
  static constexpr CanvasRect kCloseButton = CanvasRect::centred({282, 448}, {88, 88});
  static constexpr float kTouchMargin = 16;
  // The rows share this height, each at most kMaxRowPitch tall.
  static constexpr CanvasRect kList{-280, -540, 280, 352};
  static constexpr float kMaxRowPitch = 112;

  explicit ServicesScreenView(SimulatedGameServices& services) : services_(services) {}

  void draw(OverlayPainter& painter) override;
  bool press(Vec2 canvas_point) override;
  bool release(Vec2 canvas_point) override;
  bool back() override;

  // The right-hand text of a row: "12,345" or "No score yet"; "Unlocked" or "Locked".
  static std::string value_text(ServicesScreen screen, const ServicesScreenEntry& entry);
  // The line under the title: "Your best scores", "3 of 10 unlocked".
  static std::string summary_text(const ServicesOverlay& overlay);
  // The place of row `index` of `count`.
  static CanvasRect row_rect(int index, int count);

 private:
  enum Control { close, panel };
  static int control_at(Vec2 canvas_point);
  void draw_row(OverlayPainter& painter, ServicesScreen screen, const ServicesScreenEntry& entry,
                const CanvasRect& row);

  SimulatedGameServices& services_;
  PressedControl pressed_;
};

}  // namespace engine
