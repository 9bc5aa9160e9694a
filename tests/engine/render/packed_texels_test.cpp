// Packed texels come back exactly: runs that cross rows, rows with padding
// after them, one texel, every texel different; runs that do not cover the
// picture exactly give nothing rather than a wrong picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/packed_texels.h"

namespace engine {
namespace {

// A picture that owns its texels, with rows that may be longer than the picture is wide. view()
// lends a pointer into data, so the Texels must outlive any use of the view.
struct Texels {
  int width, height, pitch_texels;
  std::vector<std::uint32_t> data;  // pitch_texels a row
  SourcePixels view() const {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), pitch_texels * 4, width, height, true};
  }
};

Texels make(int width, int height, int pitch_texels, std::uint32_t (*texel)(int x, int y)) {
  // The padding gets a value that differs from the pictures' texels, so a packer that read past
  // the width would split the single run of the padded case.
  Texels t{width, height, pitch_texels, std::vector<std::uint32_t>(static_cast<std::size_t>(pitch_texels * height), 0xdeadbeef)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t.data[static_cast<std::size_t>(y * pitch_texels + x)] = texel(x, y);
  return t;
}

TEST(PackedTexels, ComeBackExactly) {
  struct Case {
    const char* what;
    Texels texels;
    std::size_t most_runs;
  };
  // The last number is the fewest runs that can hold the picture. The bands change every 10 texels
  // over 7 x 6 = 42, so they need runs of 10, 10, 10, 10 and 2.
  const Case cases[] = {
      {"one colour, padded rows", make(37, 5, 40, [](int, int) { return 0x80ff0000u; }), 1},
      {"bands across rows", make(7, 6, 7, [](int x, int y) { return (y * 7 + x) / 10 % 2 ? 0xffffffffu : 0u; }), 5},
      {"one texel", make(1, 1, 1, [](int, int) { return 0x12345678u; }), 1},
      {"every texel its own", make(9, 4, 11, [](int x, int y) { return static_cast<std::uint32_t>(y * 9 + x + 1); }), 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PackedTexels packed = pack_texels(c.texels.view());
    // Each run takes two entries in runs, hence the doubling.
    EXPECT_LE(packed.runs.size(), 2 * c.most_runs);
    SurfacePtr back = unpack_texels(packed);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->w, c.texels.width);
    ASSERT_EQ(back->h, c.texels.height);
    EXPECT_EQ(back->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < back->h; ++y)
      for (int x = 0; x < back->w; ++x)
        ASSERT_EQ(static_cast<const std::uint32_t*>(back->pixels)[y * back->pitch / 4 + x],
                  c.texels.data[static_cast<std::size_t>(y * c.texels.pitch_texels + x)])
            << "at " << x << ", " << y;
  }
}

TEST(PackedTexels, RunsThatDoNotCoverThePictureGiveNothing) {
  PackedTexels packed = pack_texels(make(4, 4, 4, [](int x, int) { return x < 2 ? 1u : 2u; }).view());
  // Guards the resize below, where size() - 2 would wrap round on an empty vector.
  ASSERT_FALSE(packed.runs.empty());
  PackedTexels short_of_it = packed;
  // Drops one whole run of 2 texels, leaving 14 of the 16.
  short_of_it.runs.resize(short_of_it.runs.size() - 2);
  EXPECT_EQ(unpack_texels(short_of_it), nullptr);
  EXPECT_EQ(unpack_texels(PackedTexels{}), nullptr);
  PackedTexels too_many = packed;
  // One more pair makes the runs hold more than 16 texels.
  too_many.runs.insert(too_many.runs.end(), {3u, 7u});
  EXPECT_EQ(unpack_texels(too_many), nullptr);
}

}  // namespace
}  // namespace engine
