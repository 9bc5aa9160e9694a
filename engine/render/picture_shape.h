#pragma once

#include <SDL.h>

namespace engine {

// Where a picture (or a call drawing it) is wholly opaque, as two
// rectangles: the widest and the tallest found through its middle. A panel
// with rounded corners has both, crossing: the corners are in neither.
struct OpaqueParts {
  SDL_Rect across{0, 0, 0, 0};
  SDL_Rect down{0, 0, 0, 0};

  bool empty() const { return (across.w <= 0 || across.h <= 0) && (down.w <= 0 || down.h <= 0); }
};

// What a picture's pixels cover, in its texels: the rectangle around every
// pixel that is not wholly transparent, and its opaque parts.
struct PictureShape {
  SDL_Rect visible{0, 0, 0, 0};
  OpaqueParts opaque;
};

}  // namespace engine
