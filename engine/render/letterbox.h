#pragma once

#include <SDL.h>

#include "engine/core/math.h"

namespace engine {

// The canvas: 720 x 1280 units, origin at the centre, y up.
inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;

// Where the canvas sits in an output of some pixel size: scaled to fit with
// its aspect kept, centred, bars filling the rest. Drawing and input both use
// it, so a click at a pixel lands on the canvas point drawn there.
struct Letterbox {
  float scale = 1;  // output pixels per canvas unit
  float left = 0, top = 0;  // the canvas's top-left corner in output pixels
  float width = kCanvasWidth, height = kCanvasHeight;  // the canvas in output pixels

  static Letterbox fit(float output_width, float output_height);

  // Output pixels: x right, y down, from the output's top-left corner.
  Vec2 to_output(Vec2 canvas) const {
    return {left + (canvas.x + kCanvasWidth / 2) * scale, top + (kCanvasHeight / 2 - canvas.y) * scale};
  }
  Vec2 to_canvas(Vec2 output) const {
    return {(output.x - left) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (output.y - top) / scale};
  }
  bool contains(Vec2 output) const {
    return output.x >= left && output.x < left + width && output.y >= top && output.y < top + height;
  }
  // The output pixels the canvas covers, its edges rounded to whole pixels.
  SDL_Rect pixels() const;
};

}  // namespace engine
