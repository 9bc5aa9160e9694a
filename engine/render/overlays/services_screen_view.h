#pragma once

#include <string>

#include "engine/render/canvas_rect.h"
#include "engine/render/overlay_layer.h"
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
  // Where everything goes for a list of `count` entries: the panel grows
  // with the list, up to the canvas, and its rows shrink to fit beyond that.
  struct Layout {
    CanvasRect panel, ribbon, close_button, list;
    float row_pitch = 0;
    CanvasRect row(int index) const;
  };
  static Layout layout(int count);
  static constexpr float kMaxRowPitch = 112;
  static constexpr float kMaxListHeight = 820;
  static constexpr float kTouchMargin = 16;

  explicit ServicesScreenView(SimulatedGameServices& services) : services_(services) {}

  void draw(OverlayPainter& painter) override;
  bool press(Vec2 canvas_point) override;
  bool release(Vec2 canvas_point) override;
  bool back() override;
  std::string covering(Vec2 canvas_point) const override;

  // The right-hand text of a row: "12,345" or "No score"; "Unlocked" or "Locked".
  static std::string value_text(ServicesScreen screen, const ServicesScreenEntry& entry);
  // The line under the title: "Your best scores", "3 of 10 unlocked".
  static std::string summary_text(const ServicesOverlay& overlay);

 private:
  enum Control { close, panel };
  int control_at(Vec2 canvas_point) const;
  void draw_row(OverlayPainter& painter, ServicesScreen screen, const ServicesScreenEntry& entry,
                const CanvasRect& row);

  SimulatedGameServices& services_;
  PressedControl pressed_;
};

}  // namespace engine
