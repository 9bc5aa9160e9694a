/*
 * Scales the fixed canvas by the smaller of the two axis ratios and splits the space left over
 * evenly into bars.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(float output_width, float output_height) {
  Letterbox box;
  // A zero-sized output (a minimised window) still gets a usable, invertible map.
  output_width = std::max(output_width, 1.0f);
  output_height = std::max(output_height, 1.0f);
  box.scale = std::min(output_width / kCanvasWidth, output_height / kCanvasHeight);
  box.width = kCanvasWidth * box.scale;
  box.height = kCanvasHeight * box.scale;
  box.left = (output_width - box.width) / 2;
  box.top = (output_height - box.height) / 2;
  return box;
}

SDL_Rect Letterbox::pixels() const {
  // Rounds edges, not sizes: in a 1920 x 1080 output the edges 656.25 and 1263.75 become 656 and
  // 1264, 608 pixels wide.
  const int x0 = static_cast<int>(std::lround(left)), y0 = static_cast<int>(std::lround(top));
  const int x1 = static_cast<int>(std::lround(left + width)), y1 = static_cast<int>(std::lround(top + height));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
