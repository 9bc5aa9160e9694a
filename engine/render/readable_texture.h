#pragma once

#include <SDL.h>

#include "engine/render/pixel_copy.h"
#include "engine/render/sdl_handles.h"

namespace engine {

// A texture made from a surface. On SDL's software renderer it is a
// streaming ARGB8888 texture, whose pixels can then be read in place: the
// picture is kept once, and copies at an angle read it without SDL turning
// the whole picture first. Other renderers get a plain static texture.
TexturePtr make_readable_texture(SDL_Renderer* renderer, SDL_Surface& surface);

// A readable texture's pixels while this lives (the texture is locked).
class TexturePixels final {
 public:
  explicit TexturePixels(SDL_Texture* texture);
  ~TexturePixels();
  TexturePixels(const TexturePixels&) = delete;
  TexturePixels& operator=(const TexturePixels&) = delete;

  // Null when the texture cannot be read this way.
  const SourcePixels* get() const { return texture_ != nullptr ? &pixels_ : nullptr; }

 private:
  SDL_Texture* texture_ = nullptr;  // locked, when not null
  SourcePixels pixels_;
};

}  // namespace engine
