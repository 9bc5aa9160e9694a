#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/picture_shape.h"

namespace engine {

// What a picture's pixels cover. The visible part: every pixel that is not
// wholly transparent, and a texel around, where filtering reaches. The
// opaque parts, a texel in from where the opaque pixels end so that
// filtering never reaches past them, empty when the picture has none worth
// keeping: found from the middle outwards, the run of opaque pixels across
// the middle row as tall as its ends stay opaque, and the run down the
// middle column as wide as its ends stay opaque. A 32-bit surface.
PictureShape picture_shape(const SDL_Surface& pixels);

// Removes the calls whose every pixel a later opaque call paints over (what
// lies under a full-screen panel), and those that touch no pixel at all:
// the frame looks the same, costs less, and what moves under a panel is no
// change. Returns how many went.
std::size_t drop_hidden_calls(std::vector<DrawCommand>& calls);

}  // namespace engine
