#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>

#include "engine/render/draw_list.h"

namespace engine {

// The part of a picture's pixels that is wholly opaque, as one rectangle
// inside it, a texel in from where the opaque part ends so that filtering
// never reaches past it; empty when the picture has none worth keeping.
// Found from the middle outwards, so a panel with rounded corners gets the
// rectangle its corners leave. A 32-bit surface with an alpha channel.
SDL_Rect opaque_core(const SDL_Surface& pixels);

// Removes the calls whose every pixel a later opaque call paints over (what
// lies under a full-screen panel), and those that touch no pixel at all:
// the frame looks the same, costs less, and what moves under a panel is no
// change. Returns how many went.
std::size_t drop_hidden_calls(std::vector<DrawCommand>& calls);

}  // namespace engine
