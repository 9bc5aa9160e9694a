/*
 * Run-length codes a picture's texels and restores them. Packing scans row by row and lets a run
 * carry on over row ends, leaving row padding out. Unpacking checks the runs against the size
 * before making a surface, then splits them at its row ends. Texel values pass through
 * unconverted, so they must already be ARGB8888 to show the right colours.
 */
#include "engine/render/packed_texels.h"

#include <algorithm>
#include <cstring>

namespace engine {

PackedTexels pack_texels(const SourcePixels& texels) {
  PackedTexels packed{texels.width, texels.height, {}};
  if (texels.pixels == nullptr || texels.width <= 0 || texels.height <= 0) return packed;
  std::uint32_t texel = 0, count = 0;
  for (int y = 0; y < texels.height; ++y) {
    const std::uint8_t* row = texels.pixels + static_cast<std::ptrdiff_t>(y) * texels.pitch;
    for (int x = 0; x < texels.width; ++x) {
      std::uint32_t here = 0;
      std::memcpy(&here, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
      if (count > 0 && here == texel) {
        ++count;
        continue;
      }
      if (count > 0) packed.runs.insert(packed.runs.end(), {count, texel});
      texel = here;
      count = 1;
    }
  }
  // The last run is still open here; the early return for empty input guarantees it holds at least
  // one texel.
  packed.runs.insert(packed.runs.end(), {count, texel});
  packed.runs.shrink_to_fit();
  return packed;
}

SurfacePtr unpack_texels(const PackedTexels& packed) {
  // An odd count would make the loop below read a texel past the end.
  if (packed.width <= 0 || packed.height <= 0 || packed.runs.size() % 2 != 0) return nullptr;
  const std::size_t total = static_cast<std::size_t>(packed.width) * static_cast<std::size_t>(packed.height);
  // Runs that do not cover the picture exactly are not these texels.
  std::size_t covered = 0;
  for (std::size_t i = 0; i < packed.runs.size(); i += 2) covered += packed.runs[i];
  if (covered != total) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, packed.width, packed.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  std::size_t at = 0;  // texels written, row by row
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (std::size_t i = 0; i < packed.runs.size(); i += 2) {
    std::size_t left = packed.runs[i];
    const std::uint32_t texel = packed.runs[i + 1];
    while (left > 0) {
      const std::size_t x = at % static_cast<std::size_t>(packed.width);
      const std::size_t y = at / static_cast<std::size_t>(packed.width);
      // With width 10, at 7 and left 12, this fills 3 texels, then 9 on the next row.
      const std::size_t span = std::min(left, static_cast<std::size_t>(packed.width) - x);
      auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * static_cast<std::size_t>(surface->pitch));
      std::fill(row + x, row + x + span, texel);
      at += span;
      left -= span;
    }
  }
  return surface;
}

}  // namespace engine
