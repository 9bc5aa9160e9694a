#include "engine/render/letterbox.h"

#include <algorithm>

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

}  // namespace engine
