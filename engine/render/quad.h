#pragma once

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/letterbox.h"

namespace engine {

// A rectangle in an object's own canvas units (y up, origin at the object).
struct LocalRect {
  float x0, y0, x1, y1;  // left, bottom, right, top
};

// The map from an object's local canvas units to output pixels (y down).
Affine2D output_transform(const Affine2D& world, const Letterbox& box);

SDL_Color to_sdl(const Color& color);

// Records the source part of a texture onto a local rectangle, modulated by a
// colour. A rotated and scaled rectangle goes through SDL's own copy; a sheared
// one (a rotated child of a non-uniformly scaled parent) through geometry, so
// what is drawn is always exactly the map hit testing uses. `opaque`:
// the texels known to be wholly opaque, if any (see opaque_parts).
void draw_texture(DrawList& out, SDL_Texture* texture, const SDL_FRect& source,
                  const Affine2D& to_output, const LocalRect& rect, SDL_Color color,
                  const PictureShape* shape = nullptr);

// A plain coloured rectangle (an image with no picture, a placeholder).
void draw_solid(DrawList& out, const Affine2D& to_output, const LocalRect& rect, SDL_Color color);

// Both diagonals of a rectangle, for the missing-picture placeholder.
void draw_cross(DrawList& out, const Affine2D& to_output, const LocalRect& rect, SDL_Color color);

}  // namespace engine
