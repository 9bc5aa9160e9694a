#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/pixel_copy.h"
#include "engine/render/sdl_handles.h"

namespace engine {

// A picture's 32-bit texels as runs of equal ones. Flat vector art packs to
// a few percent of its size (a plain panel to almost nothing), and unpacks
// in a fraction of the time rasterising it again takes.
struct PackedTexels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> runs;  // pairs: how many, then the texel

  std::size_t bytes() const { return runs.size() * sizeof(std::uint32_t); }
};

PackedTexels pack_texels(const SourcePixels& texels);
// The texels back, in an ARGB8888 surface; null when it cannot be made.
SurfacePtr unpack_texels(const PackedTexels& packed);

}  // namespace engine
