/*
 * Turns overlay drawing in canvas units into draw list calls in output pixels. Recording a layer
 * fits the letterbox to the list's size, points out_ at the list, lets the layer call the drawing
 * methods, then detaches the list again. Painting does the same with a private list and plays it
 * at once. The drawing methods depend on the box_ and out_ set by the recording, so layers should
 * call them only from their draw.
 */
#include "engine/render/overlay_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quad.h"
#include "engine/render/render_error.h"

namespace engine {

namespace {

// Rounds both edges and takes the difference, so neighbours meet: x 10.4 with width 5.3 gives 10
// to 16, and a rectangle starting at 15.7 starts at 16. Inside-out rectangles get size 0, not a
// negative one.
SDL_Rect rounded(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

OverlayPainter::OverlayPainter(SDL_Renderer* renderer, Log& log, const RendererOptions& options)
    : renderer_(renderer),
      log_(log),
      font_dirs_(options.font_dirs),
      pictures_(renderer, log, options.pictures_dir, options.picture_budget_bytes) {}

OverlayPainter::~OverlayPainter() = default;

TextCache* OverlayPainter::texts() {
  // A failure is remembered, so the fonts are not tried again, nor the error logged again, with
  // each later text.
  if (texts_ || fonts_failed_) return texts_.get();
  try {
    texts_ = std::make_unique<TextCache>(renderer_, log_, font_dirs_);
  } catch (const RenderError& e) {
    // The scene renderer opened the same fonts at start-up, so this is rare; overlays go without words.
    fonts_failed_ = true;
    log_.error(std::string("overlays drawn without text: ") + e.what());
  }
  return texts_.get();
}

void OverlayPainter::paint(OverlayLayer& layer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  frame_.reset(w, h);
  record(layer, frame_);
  frame_.play(renderer_, nullptr);
}

void OverlayPainter::record(OverlayLayer& layer, DrawList& out) {
  box_ = Letterbox::fit(static_cast<float>(out.output_width()), static_cast<float>(out.output_height()));
  out_ = &out;
  // Needs box_ and out_ from the lines above; it keeps the layer off the bars even if the layer
  // sets no clip itself.
  clip(std::nullopt);
  layer.draw(*this);
  // Lifts the layer's last clip, so that it does not limit what is added to the list afterwards.
  out.set_clip(std::nullopt);
  out_ = nullptr;
  pictures_.end_frame();
  // Asks the member and not texts(), which would open the fonts for a frame without words.
  if (texts_) texts_->end_frame();
}

SDL_FRect OverlayPainter::to_output(const CanvasRect& rect) const {
  // Canvas y points up and output y down, so the top-left corner is (x0, y1). At scale 1 without
  // bars, x 0 to 100 and y 0 to 50 becomes 360, 590 with size 100 x 50.
  const Vec2 top_left = box_.to_output({rect.x0, rect.y1});
  const Vec2 bottom_right = box_.to_output({rect.x1, rect.y0});
  return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

void OverlayPainter::clip(std::optional<CanvasRect> rect) {
  // Never past the canvas: the bars stay bars, as under the scene.
  CanvasRect area = CanvasRect::whole_canvas();
  // Cuts against the whole canvas and not against the clip set before, so nested clips do not add
  // up. A rectangle wholly outside turns inside out here, and rounded makes its size 0.
  if (rect) {
    area.x0 = std::max(area.x0, rect->x0);
    area.y0 = std::max(area.y0, rect->y0);
    area.x1 = std::min(area.x1, rect->x1);
    area.y1 = std::min(area.y1, rect->y1);
  }
  if (out_ != nullptr) out_->set_clip(rounded(to_output(area)));
}

void OverlayPainter::fill(const CanvasRect& rect, Color color) {
  const SDL_FRect dest = to_output(rect);
  if (dest.w <= 0 || dest.h <= 0) return;
  const SDL_Color c = to_sdl(color);
  if (c.a == 0) return;
  if (out_ != nullptr) out_->fill(dest, c);
}

bool OverlayPainter::picture(std::string_view name, const CanvasRect& rect, Color tint) {
  const SDL_FRect dest = to_output(rect);
  // An empty rectangle counts as success without asking the cache, because false is kept for a
  // picture that cannot be had.
  if (dest.w <= 0 || dest.h <= 0) return true;
  SDL_Texture* texture = pictures_.get(name, dest.w, dest.h, std::nullopt, true);
  if (texture == nullptr) return false;
  if (out_ != nullptr) out_->copy(texture, nullptr, dest, to_sdl(tint));
  return true;
}

bool OverlayPainter::panel(std::string_view name, const CanvasRect& rect, float top_band, float bottom_band) {
  const SDL_FRect dest = to_output(rect);
  if (dest.w <= 0 || dest.h <= 0) return true;
  // Rasterised for the width; the bands keep the picture's aspect.
  SDL_Texture* texture = pictures_.get(name, dest.w, 1, std::nullopt);
  if (texture == nullptr) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return false;
  // A 200 x 100 texture drawn 400 wide has a natural height of 200, so bands of 0.2 are 40 pixels
  // each and a panel 300 tall leaves 220 for the middle. At 60 tall the squeeze is 60 / 80 = 0.75:
  // the bands shrink to 30 each and the middle vanishes. The small floor in the division guards
  // against two bands of 0.
  const float natural_height = dest.w * static_cast<float>(th) / static_cast<float>(tw);
  // Never more than the rectangle holds: a very short panel shares it between the bands.
  const float squeeze = std::min(1.0f, dest.h / std::max(natural_height * (top_band + bottom_band), 1e-3f));
  // Band edges on whole pixels, so the seams neither gap nor overlap.
  const float y0 = std::round(dest.y), y3 = std::round(dest.y + dest.h);
  const float y1 = std::round(dest.y + natural_height * top_band * squeeze);
  const float y2 = std::max(y1, std::round(dest.y + dest.h - natural_height * bottom_band * squeeze));
  const int src_top = static_cast<int>(std::lround(static_cast<float>(th) * top_band));
  const int src_bottom = static_cast<int>(std::lround(static_cast<float>(th) * bottom_band));
  // The middle source keeps at least one row, so there is something to stretch even when the bands
  // use up the whole picture.
  const SDL_Rect sources[3] = {{0, 0, tw, src_top},
                               {0, src_top, tw, std::max(1, th - src_top - src_bottom)},
                               {0, th - src_bottom, tw, src_bottom}};
  const SDL_FRect dests[3] = {{dest.x, y0, dest.w, y1 - y0}, {dest.x, y1, dest.w, y2 - y1}, {dest.x, y2, dest.w, y3 - y2}};
  for (int i = 0; i < 3; ++i)
    if (sources[i].h > 0 && dests[i].h > 0 && out_ != nullptr) out_->copy(texture, &sources[i], dests[i], {255, 255, 255, 255});
  return true;
}

Vec2 OverlayPainter::text(const std::string& text, Vec2 anchor, const TextStyle& style) {
  const int pixels = std::min(static_cast<int>(std::lround(style.size * box_.scale)), Renderer::kMaxFontPixels);
  TextCache* cache = texts();
  if (text.empty() || pixels < 1 || cache == nullptr) return {};
  // A wrap of 0 means no wrapping, so a positive width that rounds to 0 is raised to 1 pixel.
  const int wrap = style.wrap_width > 0 ? std::max(1, static_cast<int>(std::lround(style.wrap_width * box_.scale))) : 0;
  const TextCache::Text drawn = cache->get(text, style.bold, pixels, wrap, style.align);
  if (drawn.texture == nullptr) return {};
  // Back from pixels to canvas units, so layers can lay out by the result: 50 pixels at scale 0.5
  // are 100 units.
  const Vec2 size{static_cast<float>(drawn.width) / box_.scale, static_cast<float>(drawn.height) / box_.scale};
  // For a block 100 wide anchored at 50, the left edge is 0 when centred, 50 when left-aligned and
  // -50 when right-aligned.
  float x0 = anchor.x - size.x / 2;
  if (style.align == TextAlign::left) x0 = anchor.x;
  if (style.align == TextAlign::right) x0 = anchor.x - size.x;
  const Vec2 top_left = box_.to_output({x0, anchor.y + size.y / 2});
  // On whole pixels: the text was rendered at its on-screen size, so it stays crisp.
  const SDL_FRect dest{std::round(top_left.x), std::round(top_left.y), static_cast<float>(drawn.width),
                       static_cast<float>(drawn.height)};
  if (out_ != nullptr) out_->copy(drawn.texture, nullptr, dest, to_sdl(style.color));
  return size;
}

}  // namespace engine
