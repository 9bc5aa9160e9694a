#pragma once

#include <filesystem>
#include <memory>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"

namespace engine {

// Frames drawn into memory by SDL's software renderer: no window and no video
// driver needed, so headless runs and tests make the same pictures as the
// window. Keep one across screenshots to keep its picture and text caches.
class OffscreenCanvas final {
 public:
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;

  // Throws RenderError when the surface, renderer or fonts cannot be made.
  OffscreenCanvas(Log& log, RendererOptions options, int width = kDefaultWidth, int height = kDefaultHeight);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // Draws the engine's current frame, and the overlays over it when given;
  // the pixels are RGBA32 (bytes R, G, B, A).
  const SDL_Surface& draw(const Engine& engine, OverlayLayer* overlays = nullptr);
  // Draws and writes a PNG, making missing parent folders; false (and a log
  // line naming the file) when it cannot be written.
  bool save_png(const Engine& engine, const std::filesystem::path& file, OverlayLayer* overlays = nullptr);

  Renderer& renderer() { return *renderer_; }
  Letterbox letterbox() const { return renderer_->letterbox(); }
  const SDL_Surface& surface() const { return *surface_; }

 private:
  Log& log_;
  SurfacePtr surface_;
  RendererPtr sdl_renderer_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<OverlayPainter> overlay_painter_;
};

// Writes RGBA32 pixels as a PNG; false (and a log line naming the file) when
// it cannot be written. The folder must exist.
bool write_png(const SDL_Surface& surface, const std::filesystem::path& file, Log& log);

// One screenshot with a fresh canvas: what the script command `screenshot FILE`
// does; through the GPU path when the options say so (see GpuCanvas).
bool screenshot(const Engine& engine, const std::filesystem::path& file, Log& log, const RendererOptions& options,
                int width = OffscreenCanvas::kDefaultWidth, int height = OffscreenCanvas::kDefaultHeight,
                OverlayLayer* overlays = nullptr);

}  // namespace engine
