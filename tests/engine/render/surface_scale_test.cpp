// Scaling the drawn canvas up onto a larger window, a changed part at a time:
// the parts must meet exactly as a scaling of the whole would.
#include "engine/render/surface_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/render/sdl_handles.h"

namespace {

using engine::SurfacePtr;
using engine::SurfaceScale;

SurfacePtr make(int w, int h, std::uint32_t fill = 0) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
  SDL_FillRect(s.get(), nullptr, fill);
  return s;
}

std::uint32_t& at(SDL_Surface& s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch)[x];
}

void scribble(SDL_Surface& s, const SDL_Rect& r, std::mt19937& random) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) at(s, x, y) = random() & 0x00FFFFFFu;
}

int differing(SDL_Surface& a, SDL_Surface& b) {
  int n = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) n += at(a, x, y) != at(b, x, y) ? 1 : 0;
  return n;
}

struct Case {
  const char* name;
  int source_w, source_h;
  SDL_Rect place;  // in an output of place's size plus a margin of 7 around
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class SurfaceScaleCases : public testing::TestWithParam<Case> {};

// Changed parts scaled on their own, over an earlier frame, give the same
// output as scaling the whole new frame; nothing outside the place is touched.
TEST_P(SurfaceScaleCases, PartsScaledAloneMeetAsTheWholeScaled) {
  const Case& c = GetParam();
  std::mt19937 random(7);
  const int ow = c.place.w + 14, oh = c.place.h + 14;
  constexpr std::uint32_t kOutside = 0x00123456;
  SurfacePtr source = make(c.source_w, c.source_h);
  scribble(*source, {0, 0, c.source_w, c.source_h}, random);
  SurfacePtr parts = make(ow, oh, kOutside);
  SurfaceScale scale;
  const SDL_Rect all{0, 0, c.source_w, c.source_h};
  const SDL_Rect wrote = scale.scale(*source, all, *parts, c.place);
  EXPECT_TRUE(SDL_RectEquals(&wrote, &c.place));
  // Changes at the corners, the edges and inside; one a single pixel.
  const SDL_Rect changes[] = {{0, 0, 3, 2}, {c.source_w - 1, c.source_h - 5, 1, 5}, {5, 6, 1, 1},
                              {c.source_w / 2, c.source_h / 3, 9, 4}};
  for (const SDL_Rect& r : changes) {
    scribble(*source, r, random);
    const SDL_Rect part = scale.scale(*source, r, *parts, c.place);
    SDL_Rect inside{};
    EXPECT_TRUE(SDL_IntersectRect(&part, &c.place, &inside) && SDL_RectEquals(&inside, &part));
    EXPECT_LT(part.w * part.h, c.place.w * c.place.h / 4) << "a small change rescales a small part";
  }
  SurfacePtr whole = make(ow, oh, kOutside);
  SurfaceScale fresh;
  fresh.scale(*source, all, *whole, c.place);
  EXPECT_EQ(differing(*parts, *whole), 0);
  EXPECT_EQ(at(*parts, c.place.x - 1, c.place.y - 1), kOutside);
  EXPECT_EQ(at(*parts, c.place.x + c.place.w, c.place.y + c.place.h), kOutside);
}

// Each output pixel is the linear mix of the four source pixels around its
// centre, worked out here the plain way (to a level: rounding).
TEST_P(SurfaceScaleCases, EveryPixelIsTheMixOfItsFourSourceNeighbours) {
  const Case& c = GetParam();
  std::mt19937 random(11);
  SurfacePtr source = make(c.source_w, c.source_h);
  scribble(*source, {0, 0, c.source_w, c.source_h}, random);
  SurfacePtr out = make(c.place.x + c.place.w, c.place.y + c.place.h);
  SurfaceScale().scale(*source, {0, 0, c.source_w, c.source_h}, *out, c.place);
  int worst = 0;
  for (int y = 0; y < c.place.h; ++y)
    for (int x = 0; x < c.place.w; ++x) {
      const double u = std::clamp((x + 0.5) * c.source_w / c.place.w - 0.5, 0.0, c.source_w - 1.0);
      const double v = std::clamp((y + 0.5) * c.source_h / c.place.h - 0.5, 0.0, c.source_h - 1.0);
      const int u0 = static_cast<int>(u), v0 = static_cast<int>(v);
      const int u1 = std::min(u0 + 1, c.source_w - 1), v1 = std::min(v0 + 1, c.source_h - 1);
      const double fu = u - u0, fv = v - v0;
      const std::uint32_t got = at(*out, c.place.x + x, c.place.y + y);
      for (int shift = 0; shift < 24; shift += 8) {
        auto channel = [&](int sx, int sy) { return static_cast<double>((at(*source, sx, sy) >> shift) & 0xFF); };
        const double want = (channel(u0, v0) * (1 - fu) + channel(u1, v0) * fu) * (1 - fv) +
                            (channel(u0, v1) * (1 - fu) + channel(u1, v1) * fu) * fv;
        worst = std::max(worst, static_cast<int>(std::lround(std::abs(want - ((got >> shift) & 0xFF)))));
      }
    }
  EXPECT_LE(worst, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceScaleCases,
                         testing::Values(Case{"Twice", 72, 128, {7, 7, 144, 256}},
                                         Case{"ALittleLarger", 72, 128, {7, 7, 75, 133}},
                                         Case{"Uneven", 72, 128, {7, 7, 157, 201}},
                                         Case{"Same", 40, 30, {7, 7, 40, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Doubling takes shortcuts (byte averages, no table); each pixel must still
// be exactly the two-step mix, across then down, with the weights' rounding.
TEST(SurfaceScale, AtTwiceTheSizeEveryPixelIsExactlyTheTwoStepMix) {
  std::mt19937 random(5);
  SurfacePtr source = make(61, 37);
  scribble(*source, {0, 0, 61, 37}, random);
  SurfacePtr out = make(122, 74);
  SurfaceScale().scale(*source, {0, 0, 61, 37}, *out, {0, 0, 122, 74});
  // Output pixel i reads source pixels around (i + 0.5) / 2 - 0.5.
  auto tap = [](int i, int size, int& first, int& second) {
    const double at = std::clamp((i + 0.5) / 2 - 0.5, 0.0, size - 1.0);
    first = static_cast<int>(at);
    second = std::min(first + 1, size - 1);
    return static_cast<std::uint32_t>(std::lround((at - first) * 256));
  };
  auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= ((((a >> shift) & 0xFF) * (256 - w) + ((b >> shift) & 0xFF) * w + 128) >> 8) << shift;
    return out;
  };
  for (int y = 0; y < 74; ++y)
    for (int x = 0; x < 122; ++x) {
      int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
      const std::uint32_t wx = tap(x, 61, x0, x1), wy = tap(y, 37, y0, y1);
      const std::uint32_t above = mix(at(*source, x0, y0), at(*source, x1, y0), wx);
      const std::uint32_t below = mix(at(*source, x0, y1), at(*source, x1, y1), wx);
      ASSERT_EQ(at(*out, x, y) & 0x00FFFFFF, mix(above, below, wy) & 0x00FFFFFF) << x << ", " << y;
    }
}

// At twice the size each source pixel's centre falls between two output
// pixels: an edge between black and white gives a quarter and three quarters.
TEST(SurfaceScale, AtTwiceTheSizeAnEdgeFallsBetweenTwoPixels) {
  SurfacePtr source = make(4, 2, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) at(*source, x, y) = 0x00FFFFFF;
  SurfacePtr out = make(8, 4);
  SurfaceScale scale;
  scale.scale(*source, {0, 0, 4, 2}, *out, {0, 0, 8, 4});
  const std::uint32_t expected[8] = {0, 0, 0, 0x00404040, 0x00BFBFBF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(at(*out, x, y), expected[x]) << x << ", " << y;
}

}  // namespace
