#pragma once

namespace engine {

enum class AdPosition { top, bottom, top_left, top_right, bottom_left, bottom_right, center };

enum class AdOrientation { current, portrait, landscape };

// A banner size in density-independent units, or a size the SDK works out
// from the screen when the banner is made (smart and anchored adaptive sizes).
struct AdSize {
  enum class Kind { fixed, smart, anchored_adaptive };
  static constexpr int kFullWidth = -1;

  Kind kind = Kind::fixed;
  int width = 320;  // dp, or kFullWidth
  int height = 50;  // dp; worked out by the SDK for smart and adaptive sizes
  AdOrientation orientation = AdOrientation::current;

  static AdSize banner() { return {Kind::fixed, 320, 50, AdOrientation::current}; }
  static AdSize medium_rectangle() { return {Kind::fixed, 300, 250, AdOrientation::current}; }
  static AdSize smart_banner() { return {Kind::smart, kFullWidth, 0, AdOrientation::current}; }
  static AdSize anchored_adaptive(AdOrientation orientation, int width) {
    return {Kind::anchored_adaptive, width, 0, orientation};
  }
  static AdSize current_orientation_anchored_adaptive(int width) {
    return anchored_adaptive(AdOrientation::current, width);
  }
};

// The device screen as the SDK sees it.
struct ScreenMetrics {
  int width_px = 1080;
  int height_px = 1920;
  double density = 3.0;  // pixels per dp
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The banner's size in pixels on this screen.
PixelSize resolve_banner_size(const AdSize& size, const ScreenMetrics& screen);

}  // namespace engine
