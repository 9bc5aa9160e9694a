#pragma once

#include <filesystem>
#include <memory>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/retained_canvas.h"
#include "engine/render/sdl_handles.h"

namespace engine {

// Frames drawn as the window draws them on an accelerated renderer (OpenGL
// or OpenGL ES; SDL_RENDER_DRIVER picks one), in a hidden window, and read
// back: the pictures of the GPU path, to hold against the software path's.
class GpuCanvas final {
 public:
  // Throws RenderError when no video driver, window or accelerated
  // renderer can be had, or the fonts cannot be read.
  GpuCanvas(Log& log, RendererOptions options, int width, int height);
  ~GpuCanvas();
  GpuCanvas(const GpuCanvas&) = delete;
  GpuCanvas& operator=(const GpuCanvas&) = delete;

  // Draws the frame and reads it back as RGBA32 (bytes R, G, B, A).
  const SDL_Surface& draw(const Engine& engine, OverlayLayer* overlays = nullptr);
  // The renderer SDL chose ("opengl", "opengles2", ...).
  const char* driver() const { return driver_; }

 private:
  bool video_started_ = false;
  WindowPtr window_;
  RendererPtr sdl_renderer_;
  const char* driver_ = "";
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<OverlayPainter> overlay_painter_;
  std::unique_ptr<RetainedCanvas> canvas_;
  SurfacePtr pixels_;
};

}  // namespace engine
