#pragma once

#include <cstdint>

#include <SDL.h>

namespace engine {

// A number given to each texture the caches make, never given again in the
// run. A freed texture's address can come back for another picture; the
// serial cannot, so a frame compared with the last one sees the change.
void give_serial(SDL_Texture* texture);
// 0 for a texture that has none (and for null).
std::uint64_t serial_of(SDL_Texture* texture);

}  // namespace engine
