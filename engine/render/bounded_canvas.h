#pragma once

#include <vector>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/render/letterbox.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/retained_canvas.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/surface_scale.h"

namespace engine {

// The software path's picture, at a cost bounded by the canvas, not the
// screen. The frame is drawn into a surface of ours, at the canvas's size on
// the output while that is at most the canvas's own 720 x 1280, and at
// 720 x 1280 beyond it; only the parts that changed are then carried onto
// the output (the window's surface): copied as they are, or scaled up in
// one pass. The bars around the canvas are filled when the output is new.
class BoundedCanvas final {
 public:
  // `format`: the output's pixel format. Throws RenderError when the
  // drawing surface cannot be made.
  BoundedCanvas(Uint32 format, SDL_Color bars);
  ~BoundedCanvas();
  BoundedCanvas(const BoundedCanvas&) = delete;
  BoundedCanvas& operator=(const BoundedCanvas&) = delete;

  // Where the frame is drawn: make the software renderer, and the scene
  // and overlay drawing on it, on this surface.
  SDL_Surface* drawing_surface() const { return drawing_.get(); }
  // The size the frame is drawn at for an output of this size.
  static SDL_Point drawing_size(int output_width, int output_height);

  // Brings `output` up to date with the frame `canvas` draws (made on the
  // drawing surface's renderer). The output rectangles that changed, to be
  // shown; empty when none did.
  const std::vector<SDL_Rect>& compose(RetainedCanvas& canvas, const Engine& engine, OverlayLayer* overlays,
                                       SDL_Surface& output);
  // The output lost its pixels: the next frame is carried over in full.
  void invalidate() { invalid_ = true; }

 private:
  // Carries one drawn area onto the output; the output pixels it wrote.
  SDL_Rect carry(const SDL_Rect& area, SDL_Surface& output, const SDL_Rect& place);
  void fill_bars(SDL_Surface& output, const SDL_Rect& place) const;

  // Zeroed by the system as first touched: rows a smaller window never
  // draws in take no memory.
  void* pixels_ = nullptr;
  SurfacePtr drawing_;
  SurfacePtr view_;  // the drawing surface's top-left part the frame is drawn in
  SDL_Color bars_;
  SurfaceScale scale_;
  const SDL_Surface* last_output_ = nullptr;
  int last_width_ = 0, last_height_ = 0;
  bool invalid_ = true;
  std::vector<SDL_Rect> shown_;
};

}  // namespace engine
