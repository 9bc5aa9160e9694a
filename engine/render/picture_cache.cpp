#include "engine/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <SDL_image.h>

#include "engine/render/readable_texture.h"
#include "engine/render/texture_serial.h"

namespace engine {

namespace {

SurfacePtr rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, Log& log, std::filesystem::path directory,
                           std::size_t budget_bytes)
    : renderer_(renderer), log_(log), directory_(std::move(directory)), budget_(budget_bytes) {}

void PictureCache::mark_broken(Source& source, const std::string& name, const std::string& reason) {
  source.broken = true;
  source.svg.clear();
  log_.error("picture '" + name + "': " + reason + ": " + (directory_ / (name + ".svg")).string());
}

PictureCache::Source& PictureCache::source(std::string_view name, std::optional<Vec2> natural_size) {
  auto found = sources_.find(std::string(name));
  if (found != sources_.end()) return found->second;
  const std::string key(name);
  Source& s = sources_[key];
  const std::filesystem::path file = directory_ / (key + ".svg");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    mark_broken(s, key, "cannot open");
    return s;
  }
  std::ostringstream text;
  text << in.rdbuf();
  s.svg = text.str();
  if (s.svg.find("<svg") == std::string::npos) {
    mark_broken(s, key, "not an SVG file");
    return s;
  }
  if (natural_size && natural_size->x > 0 && natural_size->y > 0) {
    s.natural = *natural_size;
  } else {
    // Unknown to the content: nanosvg's own idea of the size, from one raster.
    SurfacePtr natural = rasterise(s.svg, 0, 0);
    ++rasterisations_;
    if (!natural) {
      mark_broken(s, key, std::string("cannot draw (") + IMG_GetError() + ")");
      return s;
    }
    s.natural = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  }
  return s;
}

SDL_Texture* PictureCache::get(std::string_view name, float pixel_width, float pixel_height,
                               std::optional<Vec2> natural_size) {
  Source& s = source(name, natural_size);
  if (s.broken) return nullptr;
  // One uniform raster scale large enough for both axes; the other axis is
  // then drawn slightly smaller, which filtering handles well.
  const float wanted = std::max({pixel_width / s.natural.x, pixel_height / s.natural.y, 1e-3f});
  const float largest = kMaxTextureSide / std::max(s.natural.x, s.natural.y);
  const int step = static_cast<int>(std::ceil(std::log2(std::min(wanted, largest)) * kStepsPerOctave - 1e-4));
  auto key = std::make_pair(std::string(name), step);
  auto found = textures_.find(key);
  if (found != textures_.end()) {
    found->second.last_used = frame_;
    return found->second.texture.get();
  }
  const float scale = std::exp2(static_cast<float>(step) / kStepsPerOctave);
  const int width = std::clamp(static_cast<int>(std::ceil(s.natural.x * scale)), 1, kMaxTextureSide);
  // Height 0 lets SDL_image keep the picture's own aspect.
  SurfacePtr surface = rasterise(s.svg, width, 0);
  ++rasterisations_;
  if (!surface) {
    mark_broken(s, key.first, std::string("cannot draw (") + IMG_GetError() + ")");
    return nullptr;
  }
  TexturePtr texture = make_readable_texture(renderer_, *surface);
  if (!texture) {
    // Not the file's fault (out of video memory): say so, but try again later.
    log_.warn("picture '" + key.first + "': cannot make a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  give_serial(texture.get());
  Entry entry;
  entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  entry.last_used = frame_;
  entry.texture = std::move(texture);
  bytes_ += entry.bytes;
  SDL_Texture* result = entry.texture.get();
  textures_.emplace(std::move(key), std::move(entry));
  return result;
}

void PictureCache::end_frame() {
  if (bytes_ > budget_) {
    std::vector<decltype(textures_)::iterator> old;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.last_used < frame_) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto x, auto y) { return x->second.last_used < y->second.last_used; });
    for (auto it : old) {
      if (bytes_ <= budget_) break;
      bytes_ -= it->second.bytes;
      textures_.erase(it);
    }
  }
  ++frame_;
}

}  // namespace engine
