#include "engine/render/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include <SDL_image.h>

#include "engine/render/occlusion.h"
#include "engine/render/pixel_copy.h"
#include "engine/render/readable_texture.h"
#include "engine/render/texture_serial.h"

namespace engine {

namespace {

SurfacePtr rasterise_svg(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface;
}

// One wholly transparent texel, for a raster that shows nothing.
SurfacePtr clear_texel() {
  SurfacePtr texel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (texel) SDL_FillRect(texel.get(), nullptr, 0);
  return texel;
}

// True when the <svg> element holds nothing at all (white space at most)
// and nothing but a prolog (<?xml ...?>, <!...>) comes before it: no shape,
// so no pixel of it shows. Anything else, a comment included, is left to
// the rasteriser.
bool draws_nothing(std::string_view svg) {
  const std::size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return false;
  for (std::size_t at = svg.find('<'); at < open; at = svg.find('<', at + 1))
    if (svg[at + 1] != '?' && svg[at + 1] != '!') return false;
  const std::size_t end = svg.find('>', open);
  if (end == std::string_view::npos) return false;
  std::string_view rest = svg.substr(end + 1);
  if (svg[end - 1] != '/') {
    const std::size_t close = rest.find("</svg>");
    if (close == std::string_view::npos) return false;
    if (rest.substr(0, close).find_first_not_of(" \t\r\n") != std::string_view::npos) return false;
    rest = rest.substr(close + 6);
  }
  return rest.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

SurfacePtr PictureCache::rasterise(const std::string& svg, int width) {
  // Height 0 lets SDL_image keep the picture's own aspect.
  return rasterise_svg(svg, width, 0);
}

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
    SurfacePtr natural = rasterise_svg(s.svg, 0, 0);
    ++rasterisations_;
    if (!natural) {
      mark_broken(s, key, std::string("cannot draw (") + IMG_GetError() + ")");
      return s;
    }
    s.natural = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  }
  // One texel wide, to be sure it is an SVG SDL_image can draw at all.
  s.empty = draws_nothing(s.svg) && rasterise_svg(s.svg, 1, 0) != nullptr;
  return s;
}

SDL_Texture* PictureCache::exact(Source& s, std::string_view name, float pixel_width, float pixel_height) {
  // A size a hair under a whole pixel counts as that pixel (the copy is drawn
  // at the texture's size when that close to it).
  const int width = static_cast<int>(pixel_width + kPixelHair), height = static_cast<int>(pixel_height + kPixelHair);
  if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
  // A raster fitted into that size keeps the picture's own aspect, the
  // other side rounded up: only a drawn size it fills exactly is copied
  // unscaled; any other stays on the steps' scaling.
  const float fit = std::min(static_cast<float>(width) / s.natural.x, static_cast<float>(height) / s.natural.y);
  if (std::fabs(std::ceil(s.natural.x * fit) - static_cast<float>(width)) > 0.5f ||
      std::fabs(std::ceil(s.natural.y * fit) - static_cast<float>(height)) > 0.5f)
    return nullptr;
  Key key{std::string(name), 0, width, height};
  if (auto found = textures_.find(key); found != textures_.end()) {
    if (SDL_Texture* texture = use(found->second)) return texture;
    drop(found);
  }
  Sighting& seen = sightings_.try_emplace(key, Sighting{frame_, frame_}).first->second;
  seen.last = frame_;
  if (seen.refused || frame_ - seen.first < kStillFrames || exact_made_this_frame_) return nullptr;
  exact_made_this_frame_ = true;
  SurfacePtr surface = rasterise_svg(s.svg, width, height);
  ++rasterisations_;
  ++exact_rasterisations_;
  if (!surface || surface->w != width || surface->h != height) {
    seen.refused = true;  // the steps still serve; not tried again while it stays
    return nullptr;
  }
  sightings_.erase(key);
  return keep(std::move(key), s, std::move(surface), std::string());
}

SDL_Texture* PictureCache::get(std::string_view name, float pixel_width, float pixel_height,
                               std::optional<Vec2> natural_size, bool straight) {
  Source& s = source(name, natural_size);
  if (s.broken) return nullptr;
  if (s.empty) {
    // Not rasterised: nothing would show at any size.
    Key key{std::string(name), 0};
    if (auto found = textures_.find(key); found != textures_.end()) {
      if (SDL_Texture* texture = use(found->second)) return texture;
      drop(found);
    }
    SurfacePtr texel = clear_texel();
    return texel ? keep(std::move(key), s, std::move(texel), std::string(), PictureShape{}) : nullptr;
  }
  if (straight && !noting_)
    if (SDL_Texture* texture = exact(s, name, pixel_width, pixel_height); texture != nullptr) return texture;
  // One uniform raster scale large enough for both axes; the other axis is
  // then drawn slightly smaller, which filtering handles well.
  const float wanted = std::max({pixel_width / s.natural.x, pixel_height / s.natural.y, 1e-3f});
  const float largest = kMaxTextureSide / std::max(s.natural.x, s.natural.y);
  const int step = static_cast<int>(std::ceil(std::log2(std::min(wanted, largest)) * kStepsPerOctave - 1e-4));
  Key key{std::string(name), step};
  if (auto found = textures_.find(key); found != textures_.end()) {
    if (SDL_Texture* texture = use(found->second)) return texture;
    drop(found);
  }
  const float scale = std::exp2(static_cast<float>(step) / kStepsPerOctave);
  const int width = std::clamp(static_cast<int>(std::ceil(s.natural.x * scale)), 1, kMaxTextureSide);
  if (noting_) {
    const bool known = std::any_of(noted_.begin(), noted_.end(), [&](const Noted& n) { return n.key == key; });
    if (!known) {
      Noted& noted = noted_.emplace_back();
      noted.key = std::move(key);
      noted.source = &s;
      noted.width = width;
      noted.pixels = static_cast<float>(width) * s.natural.y * scale;
    }
    return nullptr;
  }
  SurfacePtr surface = rasterise(s.svg, width);
  ++rasterisations_;
  const std::string error = surface ? std::string() : std::string(IMG_GetError());
  return keep(std::move(key), s, std::move(surface), error);
}

SDL_Texture* PictureCache::keep(Key key, Source& s, SurfacePtr surface, const std::string& raster_error,
                                std::optional<PictureShape> shape) {
  if (!surface) {
    mark_broken(s, key.name, "cannot draw (" + raster_error + ")");
    return nullptr;
  }
  PictureShape found = shape ? *shape : engine::picture_shape(*surface);
  if (found.visible.w <= 0 || found.visible.h <= 0) {
    // Nothing of it shows, so nothing reads its pixels: a clear texel stands in.
    surface = clear_texel();
    if (!surface) {
      log_.warn("picture '" + key.name + "': cannot make a texture: " + SDL_GetError());
      return nullptr;
    }
  }
  TexturePtr texture = make_texture(*surface);
  if (!texture) {
    // Not the file's fault (out of video memory): say so, but try again later.
    log_.warn("picture '" + key.name + "': cannot make a texture: " + SDL_GetError());
    return nullptr;
  }
  Entry entry;
  entry.shape = found;
  entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  entry.last_used = frame_;
  entry.texture = std::move(texture);
  bytes_ += entry.bytes;
  SDL_Texture* result = entry.texture.get();
  if (auto old = textures_.find(key); old != textures_.end()) drop(old);
  auto made = textures_.emplace(std::move(key), std::move(entry)).first;
  by_texture_[result] = &made->second;
  return result;
}

TexturePtr PictureCache::make_texture(SDL_Surface& surface) const {
  TexturePtr texture = make_readable_texture(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  give_serial(texture.get());
  return texture;
}

SDL_Texture* PictureCache::use(Entry& entry) {
  entry.last_used = frame_;
  if (entry.texture) return entry.texture.get();
  // Packed: the same texels in a new texture (with a serial of its own, so a
  // frame compared with the last one sees a new picture, as for a new raster).
  SurfacePtr texels = unpack_texels(entry.packed);
  TexturePtr texture = texels ? make_texture(*texels) : nullptr;
  if (!texture) return nullptr;
  bytes_ -= entry.bytes;
  entry.bytes = static_cast<std::size_t>(texels->w) * static_cast<std::size_t>(texels->h) * 4;
  bytes_ += entry.bytes;
  entry.packed = {};
  entry.texture = std::move(texture);
  by_texture_[entry.texture.get()] = &entry;
  return entry.texture.get();
}

void PictureCache::pack_one_idle() {
  for (auto& [key, entry] : textures_) {
    if (!entry.texture || entry.stays_unpacked || entry.bytes < kPackBytes || entry.last_used + kPackFrames > frame_)
      continue;
    PackedTexels packed;
    {
      const TexturePixels texels(entry.texture.get());
      if (texels.get() != nullptr) packed = pack_texels(*texels.get());
    }
    if (packed.runs.empty() || packed.bytes() >= entry.bytes) {
      entry.stays_unpacked = true;  // not readable here, or packs to nothing smaller
      continue;
    }
    by_texture_.erase(entry.texture.get());
    entry.texture.reset();
    bytes_ -= entry.bytes;
    entry.bytes = packed.bytes();
    bytes_ += entry.bytes;
    entry.packed = std::move(packed);
    return;
  }
}

std::size_t PictureCache::packed_count() const {
  return static_cast<std::size_t>(
      std::count_if(textures_.begin(), textures_.end(), [](const auto& item) { return !item.second.texture; }));
}

const PictureShape* PictureCache::shape(SDL_Texture* texture) const {
  auto it = by_texture_.find(texture);
  return it == by_texture_.end() ? nullptr : &it->second->shape;
}

void PictureCache::expect(Made picture, std::future<Ahead> coming) {
  if (coming.valid()) expected_[{std::move(picture.name), picture.width}] = std::move(coming);
}

std::vector<PictureCache::Made> PictureCache::rasterise_noted(unsigned threads) {
  noting_ = false;
  std::vector<Noted> jobs = std::move(noted_);
  noted_.clear();
  std::stable_sort(jobs.begin(), jobs.end(), [](const Noted& a, const Noted& b) { return a.pixels > b.pixels; });
  for (Noted& job : jobs)
    if (auto it = expected_.find({job.key.name, job.width}); it != expected_.end()) {
      job.ahead = std::move(it->second);
      expected_.erase(it);
    }
  // Rasterising touches only the job's own text and surface (SDL's error
  // text is per thread); textures are made afterwards, on this thread.
  std::atomic<std::size_t> next{0};
  auto work = [&jobs, &next] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      Noted& job = jobs[i];
      if (job.ahead.valid()) continue;
      job.surface = rasterise(job.source->svg, job.width);
      if (!job.surface) job.error = IMG_GetError();
      else job.shape = picture_shape(*job.surface);
    }
  };
  std::vector<std::jthread> helpers;
  const std::size_t wanted = std::min<std::size_t>(std::max(threads, 1u), jobs.size());
  try {
    // SDL keeps a failure's text per thread, and frees it only for threads of its own making.
    while (helpers.size() + 1 < wanted)
      helpers.emplace_back([&work] {
        work();
        SDL_TLSCleanup();
      });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones running, and this one, do it all.
  }
  work();
  helpers.clear();  // joins
  for (Noted& job : jobs) {
    if (!job.ahead.valid()) continue;
    Ahead ahead;
    try {
      ahead = job.ahead.get();
    } catch (const std::exception&) {
      // Rasterised here instead.
    }
    // Made from the file as it is now, or it does not count.
    if (ahead.surface && ahead.svg == job.source->svg) {
      job.surface = std::move(ahead.surface);
      job.shape = ahead.shape;
    } else {
      job.surface = rasterise(job.source->svg, job.width);
      if (!job.surface) job.error = IMG_GetError();
    }
  }
  expected_.clear();  // what this frame did not show: waits for it to end, then drops it
  std::vector<Made> made;
  for (Noted& job : jobs) {
    ++rasterisations_;
    if (job.source->broken) continue;  // another size of it already failed, and said so
    const Made picture{job.key.name, job.width};
    if (keep(std::move(job.key), *job.source, std::move(job.surface), job.error, job.shape) != nullptr)
      made.push_back(picture);
  }
  return made;
}

void PictureCache::drop(std::map<Key, Entry, std::less<>>::iterator entry) {
  bytes_ -= entry->second.bytes;
  by_texture_.erase(entry->second.texture.get());
  textures_.erase(entry);
}

void PictureCache::end_frame() {
  // Sizes not asked for this frame are no longer still.
  std::erase_if(sightings_, [this](const auto& seen) { return seen.second.last < frame_; });
  exact_made_this_frame_ = false;
  pack_one_idle();
  if (frame_ % kIdleCheckFrames == 0)
    for (auto it = textures_.begin(); it != textures_.end();) {
      const auto here = it++;
      if (here->second.last_used + kIdleFrames <= frame_) drop(here);
    }
  if (bytes_ > budget_) {
    std::vector<decltype(textures_)::iterator> old;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.last_used < frame_) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto x, auto y) { return x->second.last_used < y->second.last_used; });
    for (auto it : old) {
      if (bytes_ <= budget_) break;
      drop(it);
    }
  }
  ++frame_;
}

}  // namespace engine
