#pragma once

#include <cstddef>
#include <cstdint>

#include <SDL.h>

namespace engine {

// A picture's pixels, read in place: 32-bit ARGB8888, straight (not
// premultiplied) alpha.
struct SourcePixels {
  const std::uint8_t* pixels = nullptr;
  int pitch = 0;  // bytes from one row to the next
  int width = 0, height = 0;
  bool linear = true;  // blend the four nearest texels, else take the nearest one
};

// A place or size within this of the next whole pixel counts as that pixel:
// a picture placed through a transform comes out at 431.99997 where 432 is
// meant, and truncated to whole pixels it would lose one.
inline constexpr float kPixelHair = 1.0f / 64;

// A part of a picture copied onto a rectangle turned about its centre, as
// SDL_RenderCopyEx places it: the rectangle starts at whole pixels, the
// angle is in degrees clockwise, a flip mirrors the picture before it turns.
struct PixelCopy {
  SDL_Rect source{0, 0, 0, 0};
  SDL_FRect dest{0, 0, 0, 0};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // multiplies the picture's colour and alpha
};

// Blends the copy into a 32-bit target, touching only the pixels inside
// `clip` that the turned rectangle covers: the cost follows the pixels
// drawn, not the picture's size. False, with nothing drawn, when the target
// is not a 32-bit surface.
bool copy_pixels(const SourcePixels& source, SDL_Surface& target, const SDL_Rect& clip, const PixelCopy& copy);

// The target pixels a copy may touch, before any clip.
SDL_Rect turned_bounds(const PixelCopy& copy);

// A row of premultiplied ARGB8888 pixels (a turned copy made earlier by
// copy_pixels onto transparent black): `count` of them, the first landing
// `x`, `y` from where the rows are placed.
struct PremultipliedRow {
  int x = 0, y = 0, count = 0;
  const std::uint32_t* pixels = nullptr;
};

// Blends rows of premultiplied pixels into a 32-bit target with the copy's
// colour, as copy_pixels would have blended them: `at` is where the rows
// are placed, `clip` limits what is touched. False when the target is not a
// 32-bit surface.
bool blend_premultiplied(const PremultipliedRow* rows, std::size_t count, SDL_Point at, SDL_Surface& target,
                         const SDL_Rect& clip, SDL_Color color);

}  // namespace engine
