#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <tuple>
#include <utility>

#include "engine/render/occlusion.h"
#include "engine/render/pixel_copy.h"
#include "engine/render/readable_texture.h"
#include "engine/render/texture_serial.h"
#include "engine/render/turned_copies.h"

namespace engine {

namespace {

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same_frect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// A picture placed through a turning transform lands a few millionths of a
// pixel apart from frame to frame; that draws the same.
constexpr float kSamePlace = 1.0f / 256;
bool near_frect(const SDL_FRect& a, const SDL_FRect& b) {
  return std::abs(a.x - b.x) <= kSamePlace && std::abs(a.y - b.y) <= kSamePlace && std::abs(a.w - b.w) <= kSamePlace &&
         std::abs(a.h - b.h) <= kSamePlace;
}
bool same_color(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool same_vertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && same_color(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// False when the two only touch or one is empty. `out` may be one of the inputs, as in finish().
bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE; }

// Pictures are placed at whole pixels (each corner and side truncated, as
// SDL does): one placed through a turning transform comes out a hair under
// a whole pixel in some frames (431.99997) and on it in others, and would
// flip between two sizes. Within a hair, it is the whole pixel.
SDL_FRect whole_pixels_within_a_hair(SDL_FRect dest) {
  for (float* side : {&dest.x, &dest.y, &dest.w, &dest.h})
    if (const float up = std::ceil(*side); up - *side < kPixelHair) *side = up;
  return dest;
}

// Where a copy lands on a renderer that places at whole pixels.
SDL_FRect landing(SDL_FRect dest) {
  dest = whole_pixels_within_a_hair(dest);
  for (float* side : {&dest.x, &dest.y, &dest.w, &dest.h}) *side = std::trunc(*side);
  return dest;
}

// A straight copy within a hair of its source's size is drawn at that size:
// SDL copies pixel for pixel then instead of scaling (it truncates each side,
// so 431.99997 would otherwise be scaled down to 431).
SDL_FRect at_source_size(SDL_FRect dest, int source_w, int source_h) {
  if (std::fabs(dest.w - static_cast<float>(source_w)) < kPixelHair) dest.w = static_cast<float>(source_w);
  if (std::fabs(dest.h - static_cast<float>(source_h)) < kPixelHair) dest.h = static_cast<float>(source_h);
  return dest;
}

// A copy drawn straight into the output's pixels, blended by our own code:
// SDL's software renderer would scale and turn the whole picture first,
// whatever the clip; its blends take a pixel at a time, and its stretch
// goes through a scratch surface (two to three times the work). Pictures
// whose pixels cannot be read are left to the caller (false).
bool copy_into(SDL_Renderer* renderer, SDL_Surface& output, const DrawCommand& c, const SDL_Rect& clip,
               TurnedCopies* turned) {
  const bool straight = std::fmod(c.angle, 360.0) == 0 && c.flip == SDL_FLIP_NONE;
  SDL_Rect source = c.source;
  if (!c.has_source) {
    source.x = source.y = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &source.w, &source.h);
  }
  const SDL_FRect dest = straight ? at_source_size(c.dest, source.w, source.h) : c.dest;
  const TexturePixels pixels(c.texture);
  if (pixels.get() == nullptr) return false;
  SDL_RenderFlush(renderer);  // what SDL has queued lands first
  PixelCopy copy{source, dest, straight ? 0.0 : c.angle, c.flip, c.color};
  // A picture at its own size is copied texel for texel; at a scale (a
  // bounce, a pulse) its copies are kept as turned ones are.
  const bool own_size = static_cast<int>(dest.w) == source.w && static_cast<int>(dest.h) == source.h;
  if (straight && (own_size || turned == nullptr)) return copy_pixels(*pixels.get(), output, clip, copy);
  if (turned != nullptr) return turned->draw(*pixels.get(), c.serial, output, clip, copy);
  // At the angle a kept copy would have, so every picture of a frame is the same.
  copy.angle = TurnedCopies::stepped_angle(c.angle, c.dest);
  return copy_pixels(*pixels.get(), output, clip, copy);
}

// `clip` is the clip in force; `area` the part being redrawn, if not all.
void issue(SDL_Renderer* renderer, SDL_Surface* output, const DrawCommand& c, const SDL_Rect& clip,
           const SDL_Rect* area, TurnedCopies* turned) {
  switch (c.kind) {
    case DrawCommand::Kind::clear:
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      if (area == nullptr && output != nullptr) {
        // The output may be a part of the renderer's surface: clear only it.
        const SDL_Rect all{0, 0, output->w, output->h};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &all);
      } else if (area == nullptr) {
        SDL_RenderClear(renderer);
      } else {
        // What a clear leaves, within the area (a clear ignores the clip).
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, area);
      }
      return;
    case DrawCommand::Kind::fill:
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer, &c.dest);
      return;
    case DrawCommand::Kind::copy:
      if (output != nullptr && copy_into(renderer, *output, c, clip, turned)) return;
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      if (c.has_source) {
        const SDL_FRect dest = at_source_size(c.dest, c.source.w, c.source.h);
        SDL_RenderCopyF(renderer, c.texture, &c.source, &dest);
      } else {
        int w = 0, h = 0;
        SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
        const SDL_FRect dest = at_source_size(c.dest, w, h);
        SDL_RenderCopyF(renderer, c.texture, nullptr, &dest);
      }
      return;
    case DrawCommand::Kind::copy_ex:
      if (output != nullptr && copy_into(renderer, *output, c, clip, turned)) return;
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.dest, c.angle, nullptr, c.flip);
      return;
    case DrawCommand::Kind::geometry: {
      // Geometry takes its colour from the vertices alone.
      if (c.texture != nullptr) {
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // untextured geometry blends as the renderer does
      }
      static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer, c.texture, c.vertices, 4, kIndices, 6);
      return;
    }
    case DrawCommand::Kind::line:
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderDrawLineF(renderer, c.dest.x, c.dest.y, c.dest.x + c.dest.w, c.dest.y + c.dest.h);
      return;
  }
}

}  // namespace

bool same_command(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || a.has_clip != b.has_clip || !same_color(a.color, b.color) || !same_rect(a.bounds, b.bounds))
    return false;
  if (a.has_clip && !same_rect(a.clip, b.clip)) return false;
  switch (a.kind) {
    case DrawCommand::Kind::clear: return true;
    case DrawCommand::Kind::fill: return a.blend == b.blend && same_frect(a.dest, b.dest);
    case DrawCommand::Kind::line: return same_frect(a.dest, b.dest);
    case DrawCommand::Kind::copy:
    case DrawCommand::Kind::copy_ex:
      return a.texture == b.texture && a.serial == b.serial && a.has_source == b.has_source &&
             (!a.has_source || same_rect(a.source, b.source)) && near_frect(a.dest, b.dest) && a.angle == b.angle &&
             a.flip == b.flip;
    case DrawCommand::Kind::geometry:
      if (a.texture != b.texture || a.serial != b.serial) return false;
      for (int i = 0; i < 4; ++i)
        if (!same_vertex(a.vertices[i], b.vertices[i])) return false;
      return true;
  }
  return false;
}

std::size_t hash_command(const DrawCommand& c) {
  std::size_t h = static_cast<std::size_t>(c.kind);
  mix(h, c.serial);
  mix(h, static_cast<std::size_t>(c.bounds.x) * 73856093u ^ static_cast<std::size_t>(c.bounds.y) * 19349663u);
  mix(h, static_cast<std::size_t>(c.bounds.w) * 83492791u ^ static_cast<std::size_t>(c.bounds.h));
  // By the place near enough, as same_command compares it.
  mix(h, static_cast<std::size_t>(std::lround(c.dest.x * 64)) * 2654435761u);
  mix(h, static_cast<std::size_t>(std::lround(c.dest.y * 64)));
  std::uint32_t color = 0;
  std::memcpy(&color, &c.color, sizeof color);
  mix(h, color);
  return h;
}

void DrawList::reset(int output_width, int output_height) {
  commands_.clear();
  // Otherwise the last frame's clip would carry over into the new one.
  clip_.reset();
  width_ = output_width;
  height_ = output_height;
}

void DrawList::set_clip(std::optional<SDL_Rect> clip) { clip_ = clip; }

// The reference holds only until the next add(), which may move the whole vector; each recording
// method is done with it by then.
DrawCommand& DrawList::add(DrawCommand::Kind kind) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = kind;
  if (clip_) {
    c.has_clip = true;
    c.clip = *clip_;
  }
  return c;
}

void DrawList::finish(DrawCommand& c, float x0, float y0, float x1, float y1) {
  // A pixel of margin: filtering and anti-aliasing reach just past the shape.
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  // Edges 10.2 and 20.5 give left 9 and right 22, a box 13 wide.
  const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
  // A rectangle of clearly negative size ends up here with a size of 0, hence with empty bounds.
  SDL_Rect box{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  const SDL_Rect output{0, 0, width_, height_};
  SDL_Rect visible{0, 0, 0, 0};
  // A command wholly outside the output or its clip stays in the list with empty bounds: a play by
  // area skips it, and it adds nothing to the changed areas.
  if (!intersect(box, output, visible) || (c.has_clip && !intersect(visible, c.clip, visible))) visible = {0, 0, 0, 0};
  c.bounds = visible;
}

SDL_Rect DrawList::sure_pixels(const DrawCommand& c, float x0, float y0, float x1, float y1) const {
  // Two pixels in: placement rounds to whole pixels, and filtering at the
  // edge of the opaque part may reach a little past it.
  const int left = static_cast<int>(std::ceil(x0)) + 2, top = static_cast<int>(std::ceil(y0)) + 2;
  const int right = static_cast<int>(std::floor(x1)) - 2, bottom = static_cast<int>(std::floor(y1)) - 2;
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  const SDL_Rect box{left, top, right - left, bottom - top};
  const SDL_Rect output{0, 0, width_, height_};
  SDL_Rect sure{0, 0, 0, 0};
  if (!intersect(box, output, sure) || (c.has_clip && !intersect(sure, c.clip, sure))) return {0, 0, 0, 0};
  return sure;
}

std::size_t DrawList::drop_hidden() { return drop_hidden_calls(commands_); }

void DrawList::clear(SDL_Color color) {
  DrawCommand& c = add(DrawCommand::Kind::clear);
  // add() has just copied in the clip in force, which has to come off again.
  c.has_clip = false;  // a clear ignores the clip
  c.clip = {0, 0, 0, 0};
  c.color = color;
  c.bounds = {0, 0, width_, height_};
}

void DrawList::fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  DrawCommand& c = add(DrawCommand::Kind::fill);
  c.dest = rect;
  c.color = color;
  c.blend = blend;
  finish(c, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
  if (blend == SDL_BLENDMODE_NONE || (blend == SDL_BLENDMODE_BLEND && color.a == 255))
    c.opaque.across = sure_pixels(c, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect dest, SDL_Color color) {
  DrawCommand& c = add(DrawCommand::Kind::copy);
  c.texture = texture;
  c.serial = serial_of(texture);
  c.has_source = source != nullptr;
  if (source != nullptr) c.source = *source;
  c.dest = whole_pixels_ ? landing(dest) : dest;
  c.color = color;
  dest = c.dest;
  finish(c, dest.x, dest.y, dest.x + dest.w, dest.y + dest.h);
}

void DrawList::copy_ex(SDL_Texture* texture, const SDL_Rect& source, SDL_FRect dest, double angle,
                       SDL_RendererFlip flip, SDL_Color color, const PictureShape* shape) {
  DrawCommand& c = add(DrawCommand::Kind::copy_ex);
  c.texture = texture;
  c.serial = serial_of(texture);
  c.has_source = true;
  c.source = source;
  c.dest = whole_pixels_ ? landing(dest) : whole_pixels_within_a_hair(dest);
  dest = c.dest;
  // Recorded at the angle it is drawn at, so a slow turn that stays within
  // one step is no change; one that steps to none is drawn straight.
  c.angle = TurnedCopies::stepped_angle(angle, dest);
  angle = c.angle;
  c.flip = flip;
  c.color = color;
  // The part of the rectangle the picture shows, flipped and turned about
  // the rectangle's centre as it is drawn.
  SDL_Rect shown = source;
  if (shape != nullptr && !intersect(shape->visible, source, shown)) {
    c.bounds = {0, 0, 0, 0};
    return;
  }
  const float sx = dest.w / static_cast<float>(std::max(source.w, 1)), sy = dest.h / static_cast<float>(std::max(source.h, 1));
  float left = static_cast<float>(shown.x - source.x) * sx, right = static_cast<float>(shown.x + shown.w - source.x) * sx;
  float top = static_cast<float>(shown.y - source.y) * sy, bottom = static_cast<float>(shown.y + shown.h - source.y) * sy;
  if ((flip & SDL_FLIP_HORIZONTAL) != 0) std::tie(left, right) = std::pair(dest.w - right, dest.w - left);
  if ((flip & SDL_FLIP_VERTICAL) != 0) std::tie(top, bottom) = std::pair(dest.h - bottom, dest.h - top);
  const double radians = angle * std::numbers::pi / 180.0;
  const float cs = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
  const float cx = dest.x + dest.w / 2, cy = dest.y + dest.h / 2;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const float x : {left, right})
    for (const float y : {top, bottom}) {
      const float ox = x - dest.w / 2, oy = y - dest.h / 2;  // clockwise on the output, y down
      const float px = cx + ox * cs - oy * sn, py = cy + ox * sn + oy * cs;
      x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
  finish(c, x0, y0, x1, y1);
  if (shape == nullptr || shape->opaque.empty() || angle != 0 || flip != SDL_FLIP_NONE || color.a != 255 ||
      source.w <= 0 || source.h <= 0)
    return;
  // The opaque texels of the part copied, where they land.
  auto landing = [&](const SDL_Rect& texels) {
    SDL_Rect part{0, 0, 0, 0};
    if (texels.w <= 0 || texels.h <= 0 || !intersect(texels, source, part)) return SDL_Rect{0, 0, 0, 0};
    return sure_pixels(c, dest.x + static_cast<float>(part.x - source.x) * sx,
                       dest.y + static_cast<float>(part.y - source.y) * sy,
                       dest.x + static_cast<float>(part.x + part.w - source.x) * sx,
                       dest.y + static_cast<float>(part.y + part.h - source.y) * sy);
  };
  c.opaque = {landing(shape->opaque.across), landing(shape->opaque.down)};
}

void DrawList::geometry(SDL_Texture* texture, const SDL_Vertex (&vertices)[4]) {
  DrawCommand& c = add(DrawCommand::Kind::geometry);
  c.texture = texture;
  c.serial = serial_of(texture);
  // The corners may come in any place, so the box grows from the first one to take in all four.
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (int i = 0; i < 4; ++i) {
    c.vertices[i] = vertices[i];
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  finish(c, x0, y0, x1, y1);
}

void DrawList::line(float x0, float y0, float x1, float y1, SDL_Color color) {
  DrawCommand& c = add(DrawCommand::Kind::line);
  // The size may be negative: from (10, 20) to (4, 25) is stored as w -6, h 5, and issue() adds it
  // back. The bounds below need sorted ends instead.
  c.dest = {x0, y0, x1 - x0, y1 - y0};
  c.color = color;
  finish(c, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

bool DrawList::same_as(const DrawList& other) const {
  if (width_ != other.width_ || height_ != other.height_ || commands_.size() != other.commands_.size()) return false;
  // Position counts: the same commands in another order make a different frame, since later ones
  // draw over earlier ones.
  for (std::size_t i = 0; i < commands_.size(); ++i)
    if (!same_command(commands_[i], other.commands_[i])) return false;
  return true;
}

void DrawList::play(SDL_Renderer* renderer, SDL_Surface* output, std::size_t first, std::size_t end) const {
  const SDL_Rect whole{0, 0, width_, height_};
  const SDL_Rect* current = nullptr;
  SDL_RenderSetClipRect(renderer, nullptr);
  end = std::min(end, commands_.size());
  for (std::size_t i = first; i < end; ++i) {
    const DrawCommand& c = commands_[i];
    const SDL_Rect* wanted = c.has_clip ? &c.clip : nullptr;
    if (wanted != current && (wanted == nullptr || current == nullptr || !same_rect(*wanted, *current))) {
      SDL_RenderSetClipRect(renderer, wanted);
      current = wanted;
    }
    issue(renderer, output, c, wanted != nullptr ? *wanted : whole, nullptr, turned_);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::play(SDL_Renderer* renderer, SDL_Surface* output, const SDL_Rect& area, std::size_t first) const {
  for (std::size_t i = first; i < commands_.size(); ++i) {
    const DrawCommand& c = commands_[i];
    SDL_Rect inside{0, 0, 0, 0};
    if (!intersect(c.bounds, area, inside)) continue;
    SDL_Rect clip = area;
    if (c.has_clip && !intersect(c.clip, area, clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    issue(renderer, output, c, clip, &clip, turned_);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
