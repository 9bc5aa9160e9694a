#pragma once

#include <functional>

namespace engine {

// The width and height, in pixels, of a text on one line at a font size.
struct LineSize {
  int width = 0, height = 0;
};
using LineMeasure = std::function<LineSize(int pixel_size)>;

// The largest font size, at most `wanted`, at which the text's one line
// fits a box of `box_width` x `box_height` pixels: a label that declares a
// box never wraps and never spills, it gets smaller. Never below 1 (a text
// that fits nothing is drawn at 1 pixel rather than over its neighbours).
int fit_font_pixels(int wanted, int box_width, int box_height, const LineMeasure& measure);

}  // namespace engine
