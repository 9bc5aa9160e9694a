/*
 * Turns a rectangle in an object's own units into commands on a DrawList. output_transform joins a
 * world transform to the letterbox, giving the kind of map the draw functions expect. draw_texture
 * and draw_solid split that map with decompose to choose between a plain copy or fill and four
 * free corners sent as geometry, while draw_cross uses the corners directly. No state is kept here
 * between calls.
 */
#include "engine/render/quad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

// The output transform split into what SDL_RenderCopyExF can express: a
// rotation about the rectangle's centre, a scale per axis and a flip.
struct Decomposed {
  float angle_degrees = 0;  // clockwise on the output, as SDL counts it
  float scale_x = 0, scale_y = 0;
  bool flip_vertical = false;
  bool sheared = false;
};

Decomposed decompose(const Affine2D& m) {
  // The linear part in SDL's frame (x right, y down) for a rectangle whose
  // local y also points down: local y up is the negated SDL y.
  const float p = m.a, r = m.b, q = -m.c, s = -m.d;
  Decomposed out;
  out.scale_x = std::hypot(p, r);
  // A collapsed x axis gives no direction to measure an angle from. scale_y stays 0, which makes
  // draw_texture draw nothing.
  if (out.scale_x < 1e-9f) return out;
  const float angle = std::atan2(r, p);
  const float cs = std::cos(angle), sn = std::sin(angle);
  // Turning the second column back by the angle leaves its slant in shear and its signed height in
  // y. A horizontal mirror at scale 2 has p = -2 and s = 2, so y is -2: it becomes a vertical flip
  // plus a half turn.
  const float shear = cs * q + sn * s;
  const float y = -sn * q + cs * s;
  out.angle_degrees = angle * kDegreesPerRadian;
  out.scale_y = std::fabs(y);
  out.flip_vertical = y < 0;
  // The limit is relative to the larger scale: at scale 2, a slant up to 0.002 counts as none.
  out.sheared = std::fabs(shear) > 1e-3f * std::max(out.scale_x, out.scale_y);
  return out;
}

// Callers rely on this order: draw_texture pairs corners with texture coordinates by index, and
// draw_cross joins 0 to 2 and 1 to 3.
std::array<SDL_FPoint, 4> corners(const Affine2D& m, const LocalRect& rect) {
  // Top-left, top-right, bottom-right, bottom-left as seen on the canvas.
  const Vec2 points[4] = {{rect.x0, rect.y1}, {rect.x1, rect.y1}, {rect.x1, rect.y0}, {rect.x0, rect.y0}};
  std::array<SDL_FPoint, 4> out{};
  for (int i = 0; i < 4; ++i) {
    const Vec2 v = m.apply(points[i]);
    out[i] = {v.x, v.y};
  }
  return out;
}

void draw_geometry(DrawList& out, SDL_Texture* texture, const std::array<SDL_FPoint, 4>& at,
                   const std::array<SDL_FPoint, 4>& uv, SDL_Color color) {
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {at[i], color, uv[i]};
  out.geometry(texture, vertices);
}

}  // namespace

Affine2D output_transform(const Affine2D& world, const Letterbox& box) {
  const float k = box.scale;
  // World y points up from the canvas centre, so b and d change sign and half the canvas is added
  // before scaling.
  return {world.a * k,
          -world.b * k,
          world.c * k,
          -world.d * k,
          box.left + (world.tx + kCanvasWidth / 2) * k,
          box.top + (kCanvasHeight / 2 - world.ty) * k};
}

SDL_Color to_sdl(const Color& color) {
  // Clamping first keeps the cast within a byte: 1.5 gives 255, and 0.5 gives 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void draw_texture(DrawList& out, SDL_Texture* texture, const SDL_FRect& source,
                  const Affine2D& to_output, const LocalRect& rect, SDL_Color color,
                  const PictureShape* shape) {
  if (source.w <= 0 || source.h <= 0 || rect.x1 <= rect.x0 || rect.y1 <= rect.y0) return;
  const Decomposed d = decompose(to_output);
  if (d.scale_x <= 0 || d.scale_y <= 0) return;
  if (d.sheared) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    const float u0 = source.x / tw, u1 = (source.x + source.w) / tw;
    const float v0 = source.y / th, v1 = (source.y + source.h) / th;
    draw_geometry(out, texture, corners(to_output, rect), {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}}, color);
    return;
  }
  const Vec2 centre = to_output.apply({(rect.x0 + rect.x1) / 2, (rect.y0 + rect.y1) / 2});
  const float w = (rect.x1 - rect.x0) * d.scale_x, h = (rect.y1 - rect.y0) * d.scale_y;
  // The rectangle is laid out unturned around the mapped centre, because the copy turns it about
  // that point.
  const SDL_FRect dest{centre.x - w / 2, centre.y - h / 2, w, h};
  // Whole texels, at least one each way: a width of 0.3 would otherwise round to an empty source.
  const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                     std::max(1, static_cast<int>(std::lround(source.w))),
                     std::max(1, static_cast<int>(std::lround(source.h)))};
  out.copy_ex(texture, src, dest, d.angle_degrees, d.flip_vertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, color,
              shape);
}

void draw_solid(DrawList& out, const Affine2D& to_output, const LocalRect& rect, SDL_Color color) {
  if (rect.x1 <= rect.x0 || rect.y1 <= rect.y0 || color.a == 0) return;
  const Decomposed d = decompose(to_output);
  // A half turn still fills upright, since 180 leaves remainder 0; a quarter turn leaves 90 and
  // goes through geometry.
  const bool axis_aligned = !d.sheared && std::fabs(std::remainder(d.angle_degrees, 180.0f)) < 1e-3f;
  if (axis_aligned) {
    const auto at = corners(to_output, rect);
    // A flip or half turn swaps opposite corners, so min and max keep the size positive.
    const float x0 = std::min(at[0].x, at[2].x), x1 = std::max(at[0].x, at[2].x);
    const float y0 = std::min(at[0].y, at[2].y), y1 = std::max(at[0].y, at[2].y);
    const SDL_FRect dest{x0, y0, x1 - x0, y1 - y0};
    out.fill(dest, color);
    return;
  }
  draw_geometry(out, nullptr, corners(to_output, rect), {}, color);
}

void draw_cross(DrawList& out, const Affine2D& to_output, const LocalRect& rect, SDL_Color color) {
  const auto at = corners(to_output, rect);
  out.line(at[0].x, at[0].y, at[2].x, at[2].y, color);
  out.line(at[1].x, at[1].y, at[3].x, at[3].y, color);
}

}  // namespace engine
