/*
 * Opens a hidden SDL window with an accelerated renderer, draws engine frames through it and
 * copies each one back into a surface in main memory. The constructor builds the chain in order of
 * dependence, from video subsystem to window, SDL renderer, painters and retained canvas, and
 * throws RenderError at the first SDL step that fails. Each draw then composes, reads back and
 * presents, reusing one surface.
 */
#include "engine/render/gpu_canvas.h"

#include <string>
#include <string_view>

#include "engine/render/render_error.h"

namespace engine {

GpuCanvas::GpuCanvas(Log& log, RendererOptions options, int width, int height) {
  if (width <= 0 || height <= 0) throw RenderError("a GPU canvas needs a positive size");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw RenderError(std::string("no video driver for drawing on the GPU: ") + SDL_GetError());
  video_started_ = true;
  // SDL reads this hint when a texture is created, so it is set before anything can make one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_.reset(SDL_CreateWindow("GymTap", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
  if (!window_) throw RenderError(std::string("cannot open a window to draw on the GPU: ") + SDL_GetError());
  sdl_renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  SDL_RendererInfo info{};
  // SDL_RENDER_DRIVER can name the software driver despite the flags, so the name is checked too.
  if (!sdl_renderer_ || SDL_GetRendererInfo(sdl_renderer_.get(), &info) != 0 || info.name == nullptr ||
      std::string_view(info.name) == "software")
    throw RenderError(std::string("no accelerated renderer: ") + (sdl_renderer_ ? "only SDL's software one" : SDL_GetError()));
  driver_ = info.name;
  renderer_ = std::make_unique<Renderer>(sdl_renderer_.get(), log, options);
  overlay_painter_ = std::make_unique<OverlayPainter>(sdl_renderer_.get(), log, options);
  canvas_ = std::make_unique<RetainedCanvas>(sdl_renderer_.get(), *renderer_, *overlay_painter_);
  pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!pixels_) throw RenderError(std::string("cannot make a surface: ") + SDL_GetError());
}

// Textures go before the renderer that made them, the renderer before its window.
GpuCanvas::~GpuCanvas() {
  // Reset by hand because members are destroyed only after this body, which would be after
  // SDL_QuitSubSystem.
  canvas_.reset();
  overlay_painter_.reset();
  renderer_.reset();
  sdl_renderer_.reset();
  window_.reset();
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const SDL_Surface& GpuCanvas::draw(const Engine& engine, OverlayLayer* overlays) {
  canvas_->invalidate();
  canvas_->compose(engine, overlays);
  // Read before presenting, since the back buffer's contents are undefined afterwards.
  if (SDL_RenderReadPixels(sdl_renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_->pixels, pixels_->pitch) != 0)
    throw RenderError(std::string("cannot read back what the GPU drew: ") + SDL_GetError());
  SDL_RenderPresent(sdl_renderer_.get());
  // The next draw overwrites this surface, so a caller keeping a frame must copy it.
  return *pixels_;
}

}  // namespace engine
