/*
 * Makes textures whose pixels can be read back under the software renderer, and lends those pixels
 * out for as long as a TexturePixels object lives. The two halves meet in the format and access
 * mode: the reader accepts just the streaming kReadableFormat textures that the maker produces
 * there, and reports null for others.
 */
#include "engine/render/readable_texture.h"

#include <string_view>

namespace engine {

namespace {

constexpr Uint32 kReadableFormat = SDL_PIXELFORMAT_ARGB8888;

bool draws_in_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr && std::string_view(info.name) == "software";
}

}  // namespace

// The surface stays the caller's; a null result means that a step failed, and whatever was made so
// far is freed.
TexturePtr make_readable_texture(SDL_Renderer* renderer, SDL_Surface& surface) {
  // Elsewhere a streaming texture would keep a second copy of the pixels.
  if (!draws_in_software(renderer)) return TexturePtr(SDL_CreateTextureFromSurface(renderer, &surface));
  SurfacePtr converted;
  SDL_Surface* pixels = &surface;
  if (surface.format->format != kReadableFormat) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, kReadableFormat, 0));
    if (!converted) return nullptr;
    pixels = converted.get();
  }
  TexturePtr texture(SDL_CreateTexture(renderer, kReadableFormat, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h));
  if (!texture) return nullptr;
  // Some surfaces, such as run-length encoded ones, have valid pixels only while locked.
  const bool must_lock = SDL_MUSTLOCK(pixels);
  if (must_lock && SDL_LockSurface(pixels) != 0) return nullptr;
  const int updated = SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
  if (must_lock) SDL_UnlockSurface(pixels);
  if (updated != 0) return nullptr;
  return texture;
}

TexturePixels::TexturePixels(SDL_Texture* texture) {
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  if (texture == nullptr || SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != kReadableFormat)
    return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(texture, &mode);
  // Set only once the lock has succeeded: get() and the destructor both take a non-null texture_
  // to mean locked.
  texture_ = texture;
  pixels_ = {static_cast<const std::uint8_t*>(pixels), pitch, width, height, mode != SDL_ScaleModeNearest};
}

TexturePixels::~TexturePixels() {
  if (texture_ != nullptr) SDL_UnlockTexture(texture_);
}

}  // namespace engine
