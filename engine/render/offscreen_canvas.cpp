#include "engine/render/offscreen_canvas.h"

#include <system_error>

#include <SDL_image.h>

#include "engine/render/render_error.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(Log& log, RendererOptions options, int width, int height) : log_(log) {
  if (width <= 0 || height <= 0)
    throw RenderError("offscreen canvas size must be positive, got " + std::to_string(width) + " x " +
                      std::to_string(height));
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface_) throw RenderError(std::string("cannot make an offscreen surface: ") + SDL_GetError());
  sdl_renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!sdl_renderer_) throw RenderError(std::string("cannot make a software renderer: ") + SDL_GetError());
  overlay_painter_ = std::make_unique<OverlayPainter>(sdl_renderer_.get(), log, options);
  renderer_ = std::make_unique<Renderer>(sdl_renderer_.get(), log, std::move(options));
}

// The renderer's and the painter's textures go before the SDL renderer that made them.
OffscreenCanvas::~OffscreenCanvas() {
  overlay_painter_.reset();
  renderer_.reset();
}

const SDL_Surface& OffscreenCanvas::draw(const Engine& engine, OverlayLayer* overlays) {
  renderer_->draw(engine);
  if (overlays != nullptr) overlay_painter_->paint(*overlays);
  SDL_RenderPresent(sdl_renderer_.get());
  return *surface_;
}

bool OffscreenCanvas::save_png(const Engine& engine, const std::filesystem::path& file, OverlayLayer* overlays) {
  draw(engine, overlays);
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
    log_.error("cannot write screenshot " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool screenshot(const Engine& engine, const std::filesystem::path& file, Log& log, const RendererOptions& options,
                int width, int height, OverlayLayer* overlays) {
  try {
    OffscreenCanvas canvas(log, options, width, height);
    return canvas.save_png(engine, file, overlays);
  } catch (const RenderError& e) {
    log.error("cannot take screenshot " + file.string() + ": " + e.what());
    return false;
  }
}

}  // namespace engine
