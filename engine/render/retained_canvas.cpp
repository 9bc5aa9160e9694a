#include "engine/render/retained_canvas.h"

#include <utility>

#include "engine/render/frame_damage.h"

namespace engine {

RetainedCanvas::RetainedCanvas(SDL_Renderer* renderer, Renderer& scene, OverlayPainter& overlays)
    : renderer_(renderer), scene_(scene), overlays_(overlays) {}

bool RetainedCanvas::make_kept(int width, int height) {
  if (kept_ && kept_width_ == width && kept_height_ == height) return true;
  kept_.reset();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) return false;
  // The window's own format, so blending into the kept picture rounds as
  // blending into the window would.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
    const Uint32 window_format = SDL_GetWindowPixelFormat(window);
    if (window_format != SDL_PIXELFORMAT_UNKNOWN) format = window_format;
  }
  kept_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!kept_) kept_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!kept_) return false;
  SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
  kept_width_ = width;
  kept_height_ = height;
  invalid_ = true;
  return true;
}

bool RetainedCanvas::compose(const Engine& engine, OverlayLayer* overlays) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  scene_.record(engine, next_, width, height);
  if (overlays != nullptr) overlays_.record(*overlays, next_);
  const bool kept = make_kept(width, height);
  if (!invalid_ && next_.same_as(last_)) {
    ++counts_.unchanged;
    return false;
  }
  const auto areas = invalid_ || !kept ? std::nullopt : changed_areas(last_, next_);
  if (kept) SDL_SetRenderTarget(renderer_, kept_.get());
  if (areas) {
    for (const SDL_Rect& area : *areas) {
      next_.play(renderer_, area);
      counts_.pixels += static_cast<std::uint64_t>(area.w) * static_cast<std::uint64_t>(area.h);
    }
    ++counts_.partial;
  } else {
    next_.play(renderer_);
    counts_.pixels += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    ++counts_.whole;
  }
  if (kept) show_kept();
  std::swap(last_, next_);
  invalid_ = false;
  return true;
}

void RetainedCanvas::show_kept() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, kept_.get(), nullptr, nullptr);
}

}  // namespace engine
