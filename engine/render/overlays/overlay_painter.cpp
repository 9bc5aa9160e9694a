/*
 * Turns drawing requests in canvas units into SDL calls in output pixels. Painting a layer first
 * refits the letterbox to the current output size, and the fills, pictures, text and clipping that
 * the layer then asks for are all placed through that letterbox. The clip is state kept in the
 * renderer, so it is set before the layer draws and removed afterwards.
 */
#include "engine/render/overlays/overlay_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quad.h"

namespace engine {

namespace {

// Rounds the edges rather than the size, so rectangles that share an edge still share it in
// pixels. With x 0.4 and width 10.3 the edges become 0 and 11, giving width 11 where rounding the
// width alone would give 10. Edges that crossed give size 0, not a negative one.
SDL_Rect rounded(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

OverlayPainter::OverlayPainter(SDL_Renderer* renderer, Log& log, const RendererOptions& options)
    : renderer_(renderer),
      pictures_(renderer, log, options.pictures_dir, options.picture_budget_bytes),
      texts_(renderer, log, options.font_dirs) {}

void OverlayPainter::paint(OverlayLayer& layer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  box_ = Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
  // Needs the letterbox fitted just above, since the clip is computed through it.
  clip(std::nullopt);
  layer.draw(*this);
  SDL_RenderSetClipRect(renderer_, nullptr);
  pictures_.end_frame();
  texts_.end_frame();
}

SDL_FRect OverlayPainter::to_output(const CanvasRect& rect) const {
  // Canvas y grows upwards and output y downwards, so the top-left corner takes y1.
  const Vec2 top_left = box_.to_output({rect.x0, rect.y1});
  const Vec2 bottom_right = box_.to_output({rect.x1, rect.y0});
  return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

void OverlayPainter::clip(std::optional<CanvasRect> rect) {
  // Never past the canvas: the bars stay bars, as under the scene.
  CanvasRect area = CanvasRect::whole_canvas();
  // Each call starts from the whole canvas again, so clips replace one another and do not nest.
  if (rect) {
    area.x0 = std::max(area.x0, rect->x0);
    area.y0 = std::max(area.y0, rect->y0);
    area.x1 = std::min(area.x1, rect->x1);
    area.y1 = std::min(area.y1, rect->y1);
  }
  const SDL_Rect pixels = rounded(to_output(area));
  SDL_RenderSetClipRect(renderer_, &pixels);
}

void OverlayPainter::fill(const CanvasRect& rect, Color color) {
  const SDL_FRect dest = to_output(rect);
  if (dest.w <= 0 || dest.h <= 0) return;
  const SDL_Color c = to_sdl(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &dest);
}

bool OverlayPainter::picture(std::string_view name, const CanvasRect& rect, Color tint) {
  const SDL_FRect dest = to_output(rect);
  // An empty area counts as success: false is kept for a picture that could not be had.
  if (dest.w <= 0 || dest.h <= 0) return true;
  SDL_Texture* texture = pictures_.get(name, dest.w, dest.h, std::nullopt);
  if (texture == nullptr) return false;
  const SDL_Color c = to_sdl(tint);
  // SDL keeps these on the texture, so they are set at every draw, or a cached picture would keep
  // its last tint.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
  return true;
}

Vec2 OverlayPainter::text(const std::string& text, Vec2 anchor, const TextStyle& style) {
  const int pixels = std::min(static_cast<int>(std::lround(style.size * box_.scale)), Renderer::kMaxFontPixels);
  if (text.empty() || pixels < 1) return {};
  const int wrap = std::max(1, static_cast<int>(std::lround(style.wrap_width * box_.scale)));
  const TextCache::Text drawn = texts_.get(text, style.bold, pixels, wrap, style.align);
  if (drawn.texture == nullptr) return {};
  // Back from pixels to canvas units: 100 pixels at scale 0.5 is 200 units.
  const Vec2 size{static_cast<float>(drawn.width) / box_.scale, static_cast<float>(drawn.height) / box_.scale};
  float x0 = anchor.x - size.x / 2;
  if (style.align == TextAlign::left) x0 = anchor.x;
  if (style.align == TextAlign::right) x0 = anchor.x - size.x;
  // The anchor's y is the middle of the text, whatever the alignment.
  const Vec2 top_left = box_.to_output({x0, anchor.y + size.y / 2});
  // On whole pixels: the text was rendered at its on-screen size, so it stays crisp.
  const SDL_FRect dest{std::round(top_left.x), std::round(top_left.y), static_cast<float>(drawn.width),
                       static_cast<float>(drawn.height)};
  const SDL_Color c = to_sdl(style.color);
  SDL_SetTextureColorMod(drawn.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(drawn.texture, c.a);
  SDL_RenderCopyF(renderer_, drawn.texture, nullptr, &dest);
  return size;
}

}  // namespace engine
