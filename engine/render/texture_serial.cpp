/*
 * Numbers textures from one atomic counter and stores the number itself, not a pointer to it, in
 * SDL's user data.
 */
#include "engine/render/texture_serial.h"

#include <atomic>

namespace engine {

namespace {
// Starts at 1, since 0 means no serial.
std::atomic<std::uint64_t> next_serial{1};
}  // namespace

void give_serial(SDL_Texture* texture) {
  if (texture == nullptr) return;
  const std::uint64_t serial = next_serial.fetch_add(1, std::memory_order_relaxed);
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(serial)));
}

std::uint64_t serial_of(SDL_Texture* texture) {
  if (texture == nullptr) return 0;
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)));
}

}  // namespace engine
