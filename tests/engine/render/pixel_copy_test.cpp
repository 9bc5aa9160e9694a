// Copies into the output's pixels, checked against SDL's own software copy
// of the same picture: turned, flipped, scaled, clipped, tinted.
#include "engine/render/pixel_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/readable_texture.h"
#include "engine/render/sdl_handles.h"

namespace {

using namespace engine;

// Side of the square output. The blank surface, the default clips and the pixel loops share it,
// and the cases' positions are chosen against it.
constexpr int kSize = 64;
// Opaque, and unlike the colours of the blocks. The tests take a pixel still equal to this as one
// that was not drawn on.
constexpr Uint32 kBackground = 0xff285078;  // ARGB

// A 16 x 12 picture of four flat blocks, one half transparent, so a wrong
// turn, flip or pivot moves whole blocks; a 1 x 1 one for the smallest case.
struct Picture {
  // Rows follow each other without padding, so the pitch handed on is width * 4 bytes. Colour is
  // not multiplied by alpha: half transparent white is 0x80ffffff.
  int width, height;
  std::vector<std::uint32_t> pixels;
};

// Red and green on top, half transparent white and blue below, each 8 x 6. No two blocks are
// alike, so each flip or half turn gives a different arrangement.
Picture blocks() {
  Picture p{16, 12, {}};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const bool right = x >= 8, bottom = y >= 6;
      const std::uint32_t colour = !right && !bottom ? 0xffff0000 : right && !bottom ? 0xff00ff00 : !right ? 0x80ffffff : 0xff0000ff;
      p.pixels.push_back(colour);
    }
  return p;
}

Picture dot() { return {1, 1, {0xffffd700}}; }

// One copy to be drawn twice, by sdl_copy and by our_copy, from the same fields. The angle is in
// degrees, clockwise, about the middle of dest.
struct Case {
  // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
  // struct.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Picture picture;
  SDL_FRect dest;
  double angle;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};
  // Without a value the copy may reach the whole output.
  std::optional<SDL_Rect> clip = std::nullopt;
  bool linear = true;
};

SurfacePtr blank_output() {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, kBackground);
  return s;
}

// The pitch is in bytes, so it is divided by 4 to step in texels. The surface must be 32 bit and
// the position inside it, as nothing is checked here.
std::uint32_t pixel(const SDL_Surface& s, int x, int y) {
  return static_cast<const std::uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}

// The largest gap in any one of red, green and blue, so opaque red against opaque green gives 255.
// The loop stops before bit 24, which leaves alpha out.
int difference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
  return most;
}

// What SDL's software renderer draws for the case.
SurfacePtr sdl_copy(const Case& c) {
  SurfacePtr out = blank_output();
  // The renderer draws straight into out's pixels, so there is nothing to read back. It and the
  // texture are declared after the surface and so are destroyed before it would be.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(out.get()));
  TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       c.picture.width, c.picture.height));
  SDL_UpdateTexture(texture.get(), nullptr, c.picture.pixels.data(), c.picture.width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), c.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(texture.get(), c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(texture.get(), c.color.a);
  if (c.clip) SDL_RenderSetClipRect(renderer.get(), &*c.clip);
  const SDL_Rect source{0, 0, c.picture.width, c.picture.height};
  // A null centre makes SDL turn the picture about the middle of dest, the pivot our copy is
  // compared against.
  SDL_RenderCopyExF(renderer.get(), texture.get(), &source, &c.dest, c.angle, nullptr, c.flip);
  // SDL may queue draw commands. Without the flush the surface could be returned before the copy
  // has reached its pixels.
  SDL_RenderFlush(renderer.get());
  return out;
}

SurfacePtr our_copy(const Case& c) {
  SurfacePtr out = blank_output();
  const SourcePixels source{reinterpret_cast<const std::uint8_t*>(c.picture.pixels.data()), c.picture.width * 4,
                            c.picture.width, c.picture.height, c.linear};
  const PixelCopy copy{{0, 0, c.picture.width, c.picture.height}, c.dest, c.angle, c.flip, c.color};
  // No clip becomes the whole output, matching SDL when no clip rectangle is set. Success is also
  // expected when the clip leaves nothing to draw, as in PictureOutsideTheClip.
  EXPECT_TRUE(copy_pixels(source, *out, c.clip.value_or(SDL_Rect{0, 0, kSize, kSize}), copy));
  return out;
}

class PixelCopyMatchesSdl : public testing::TestWithParam<Case> {};

// Whether the pixel at (x, y) of one picture has a near match within a pixel
// of it in the other: filtering differs by up to half a pixel between SDL's
// copy and ours, a wrong turn, flip, pivot or blend by whole blocks.
bool matched_nearby(const SDL_Surface& one, const SDL_Surface& other, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int ox = x + dx, oy = y + dy;
      // Neighbours beyond the output are skipped before pixel() would read outside the surface. A
      // difference of 40 per channel lets blended edges pass, while the flat blocks lie much
      // further apart.
      if (ox >= 0 && oy >= 0 && ox < kSize && oy < kSize && difference(pixel(one, x, y), pixel(other, ox, oy)) <= 40)
        return true;
    }
  return false;
}

// Both outputs are compared over their whole area: loosely for colour near edges, strictly for the
// clip.
TEST_P(PixelCopyMatchesSdl, WithinFilteringAtTheEdges) {
  const Case& c = GetParam();
  const SurfacePtr theirs = sdl_copy(c), ours = our_copy(c);
  int drawn = 0, unmatched = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const std::uint32_t a = pixel(*theirs, x, y), b = pixel(*ours, x, y);
      // Skipped when both left the background, so drawn counts the pixels that at least one of the
      // two copies changed.
      if (a == kBackground && b == kBackground) continue;
      ++drawn;
      // Asked both ways because one way can miss a loss. If SDL drew a line one pixel wide that
      // ours lacks, our background pixel finds background beside the line, but SDL's line pixel
      // finds nothing like it in ours.
      if (!matched_nearby(*ours, *theirs, x, y) || !matched_nearby(*theirs, *ours, x, y)) ++unmatched;
      const SDL_Point at{x, y};
      // The clip is exact, with no allowance for filtering: a single pixel of ours outside it
      // fails the test.
      if (c.clip && !SDL_PointInRect(&at, &*c.clip)) {
        ASSERT_EQ(b, kBackground) << "drawn outside the clip at " << x << ", " << y;
      }
    }
  // The allowance grows with the area: a straight 32 x 24 copy draws 768 pixels, so 2 + 768 / 50 =
  // 17 may differ.
  EXPECT_LE(unmatched, 2 + drawn / 50) << "pixels unlike SDL's anywhere near, of " << drawn << " drawn";
}

// Fields left off the end of a case keep their defaults from Case. The names become part of the
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelCopyMatchesSdl,
    testing::Values(Case{"Straight", blocks(), {8, 8, 32, 24}, 0},
                    Case{"QuarterTurn", blocks(), {8, 8, 32, 24}, 90},
                    Case{"HalfTurn", blocks(), {8, 8, 32, 24}, 180},
                    Case{"ThreeQuarters", blocks(), {8, 8, 32, 24}, 270},
                    Case{"Arbitrary", blocks(), {12, 16, 32, 24}, 33},
                    Case{"BackwardsPastAQuarter", blocks(), {12, 16, 32, 24}, -120},
                    Case{"FlippedAcross", blocks(), {8, 8, 32, 24}, 0, SDL_FLIP_HORIZONTAL},
                    Case{"FlippedUpAndTurned", blocks(), {12, 12, 32, 24}, 90, SDL_FLIP_VERTICAL},
                    Case{"FlippedBothWaysAtAnAngle", blocks(), {12, 16, 32, 24},
                         45, static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)},
                    Case{"ShrunkAndTurned", blocks(), {20, 20, 14, 10}, 30},
                    Case{"StretchedAndTurned", blocks(), {6, 6, 48, 40}, 15},
                    Case{"TintedAndFaded", blocks(), {12, 16, 32, 24}, 20, SDL_FLIP_NONE, {255, 128, 0, 128}},
                    Case{"ClipCutsThePicture", blocks(), {12, 16, 32, 24}, 25, SDL_FLIP_NONE, {255, 255, 255, 255},
                         SDL_Rect{20, 10, 15, 30}},
                    Case{"PictureOutsideTheClip", blocks(), {2, 2, 16, 12}, 10, SDL_FLIP_NONE, {255, 255, 255, 255},
                         SDL_Rect{40, 40, 20, 20}},
                    Case{"PartlyOffTheOutput", blocks(), {-10, 40, 32, 24}, 60},
                    Case{"NearestTexels", blocks(), {12, 16, 32, 24}, 30, SDL_FLIP_NONE, {255, 255, 255, 255},
                         std::nullopt, false},
                    Case{"OnePixel", dot(), {30, 30, 1, 1}, 0},
                    Case{"OnePixelBlownUpAndTurned", dot(), {28, 28, 6, 6}, 45}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the numbers must come out exactly: a straight copy at the picture's
// own size lands texel for texel, blended as SDL blends.
TEST(PixelCopy, AStraightCopyAtItsOwnSizeLandsTexelForTexel) {
  const Picture p = blocks();
  // The second rectangle has fractions in its position and size. Cut down to whole pixels it is 5,
  // 7, 16, 12 again, so both must pass the same checks.
  for (const SDL_FRect dest : {SDL_FRect{5, 7, 16, 12}, SDL_FRect{5.6f, 7.9f, 16.4f, 12.2f}}) {
    SurfacePtr out = blank_output();
    const SourcePixels source{reinterpret_cast<const std::uint8_t*>(p.pixels.data()), p.width * 4, p.width, p.height, true};
    ASSERT_TRUE(copy_pixels(source, *out, {0, 0, kSize, kSize}, {{0, 0, 16, 12}, dest, 0}));
    // The checks read a corner of each block, where a copy shifted by one pixel shows at once, and
    // then the background just outside the left, right and bottom edges.
    EXPECT_EQ(pixel(*out, 5, 7), 0xffff0000u);
    EXPECT_EQ(pixel(*out, 5 + 15, 7), 0xff00ff00u);
    EXPECT_EQ(pixel(*out, 5 + 15, 7 + 11), 0xff0000ffu);
    // Alpha 0x80 is 128 of 255, so red goes from 40 to 40 + 215 * 128 / 255, about 148 or 0x94.
    // The allowance of 1 is for rounding.
    EXPECT_LE(difference(pixel(*out, 5, 7 + 11), 0xff94a8bc), 1) << "white at half over the background";
    EXPECT_EQ(pixel(*out, 4, 7), kBackground);
    EXPECT_EQ(pixel(*out, 5 + 16, 7), kBackground);
    EXPECT_EQ(pixel(*out, 5, 7 + 12), kBackground);
  }
}

TEST(PixelCopy, ColourAndAlphaMultiplyThePicture) {
  const Picture p = dot();
  SurfacePtr out = blank_output();
  const SourcePixels source{reinterpret_cast<const std::uint8_t*>(p.pixels.data()), 4, 1, 1, true};
  // The dot is 0xffd700. A red multiplier of 0 removes its ff and leaves 00d700, with green and
  // blue unchanged by 255.
  ASSERT_TRUE(copy_pixels(source, *out, {0, 0, kSize, kSize}, {{0, 0, 1, 1}, {3, 3, 1, 1}, 0, SDL_FLIP_NONE, {0, 255, 255, 255}}));
  EXPECT_EQ(pixel(*out, 3, 3), 0xff00d700u) << "red taken out";
  // Drawn one pixel to the right of the first dot, where the background is still untouched. Zero
  // alpha counts as a successful copy, not as a refusal.
  ASSERT_TRUE(copy_pixels(source, *out, {0, 0, kSize, kSize}, {{0, 0, 1, 1}, {4, 3, 1, 1}, 0, SDL_FLIP_NONE, {255, 255, 255, 0}}));
  EXPECT_EQ(pixel(*out, 4, 3), kBackground) << "no alpha, nothing drawn";
}

TEST(PixelCopy, TargetsThatAreNot32BitAreRefused) {
  // Two bytes a pixel. The source, clip and position are all usable, so the format is what the
  // refusal has to come from.
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
  const Picture p = dot();
  const SourcePixels source{reinterpret_cast<const std::uint8_t*>(p.pixels.data()), 4, 1, 1, true};
  EXPECT_FALSE(copy_pixels(source, *out, {0, 0, 8, 8}, {{0, 0, 1, 1}, {1, 1, 4, 4}, 30}));
}

// Straight copies take shortcuts: texel for texel at their own size, and
// at a scale every row reading the same columns. Turned by an angle far too
// small to move any sample, the same copy goes the general way, sample by
// sample: the pixels must be the same.
struct StraightCase {
  friend void PrintTo(const StraightCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  SDL_FRect dest;
  SDL_Color color{255, 255, 255, 255};
  SDL_Rect clip{0, 0, kSize, kSize};
};

class StraightCopy : public testing::TestWithParam<StraightCase> {};

// Draws each case once with angle 0 and once with a tiny angle, and allows no difference at all
// between the two outputs.
TEST_P(StraightCopy, DrawsWhatTheGeneralSamplerDraws) {
  const StraightCase& c = GetParam();
  // Soft alpha and colour that change every texel, so a sample taken from
  // the wrong texel or weighed wrongly shows.
  Picture p{23, 17, {}};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      // Clear on some diagonals, opaque at other texels, and otherwise growing with x up to 40 +
      // 22 * 9 = 238, which still fits a byte. Red gives away the column and green the row: the
      // texel at (1, 0) is 0x310b005a.
      const std::uint32_t a = (x + y) % 5 == 0 ? 0 : (x * 37 + y * 11) % 3 == 0 ? 255 : static_cast<std::uint32_t>(40 + x * 9);
      p.pixels.push_back(a << 24 | static_cast<std::uint32_t>(x * 11) << 16 | static_cast<std::uint32_t>(y * 15) << 8 | 0x5a);
    }
  const SourcePixels source{reinterpret_cast<const std::uint8_t*>(p.pixels.data()), p.width * 4, p.width, p.height, true};
  // Each copy needs its own fresh background. The texels blend with what lies below, so drawing
  // both on one surface would change the second result.
  SurfacePtr quick = blank_output(), general = blank_output();
  const SDL_Rect part{0, 0, p.width, p.height};
  ASSERT_TRUE(copy_pixels(source, *quick, c.clip, {part, c.dest, 0, SDL_FLIP_NONE, c.color}));
  // Not zero, so the copy does not count as straight. Over these sizes the turn moves an edge by
  // less than a billionth of a pixel.
  ASSERT_TRUE(copy_pixels(source, *general, c.clip, {part, c.dest, 1e-9, SDL_FLIP_NONE, c.color}));
  int drawn = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      ASSERT_EQ(pixel(*quick, x, y), pixel(*general, x, y)) << "at " << x << ", " << y;
      drawn += pixel(*quick, x, y) != kBackground;
    }
  // Two outputs left blank would also be equal, so the comparison above means something only if
  // enough pixels changed.
  EXPECT_GT(drawn, 20) << "the copy lands inside the output";
}

// The picture is 23 x 17, so the sizes cover no scaling, scaling up, scaling down and scaling in
// one direction. OffTheRightEdge starts at 40 and is 46 wide, so just its first 24 columns land on
// the output.
INSTANTIATE_TEST_SUITE_P(
    Scales, StraightCopy,
    testing::Values(StraightCase{"OwnSize", {7, 9, 23, 17}},
                    StraightCase{"OwnSizeOffTheCorner", {-5, -4, 23, 17}},
                    StraightCase{"Enlarged", {3, 5, 41, 30}},
                    StraightCase{"Shrunk", {10, 12, 16, 11}},
                    StraightCase{"AHairLarger", {6, 6, 24, 18}},
                    StraightCase{"WiderOnly", {4, 8, 50, 17}},
                    StraightCase{"OffTheRightEdge", {40, 20, 46, 34}},
                    StraightCase{"ClippedAndTinted", {2, 3, 52, 40}, {200, 255, 90, 160}, {9, 11, 30, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept copies blend several pixels at a time; every pixel must come out as
// the plain rule says, one channel at a time: the copy's colour and alpha
// multiply the premultiplied sample, then sample + target * (1 - alpha),
// clamped. Rows of every length up to 13 reach both the batched pixels and
// the ones left over; the targets laid out as the samples and otherwise.
std::uint32_t rounded_product(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

struct BlendCase {
  friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Uint32 format;
  SDL_Color color;
};

class PremultipliedBlend : public testing::TestWithParam<BlendCase> {};

TEST_P(PremultipliedBlend, EveryPixelFollowsThePlainRule) {
  const BlendCase& c = GetParam();
  // A fixed seed repeats the same samples and targets on each run with the same C library, so a
  // failure can be reproduced.
  std::srand(7);
  auto byte = [] { return static_cast<std::uint32_t>(std::rand() % 256); };
  for (int width = 1; width <= 13; ++width) {
    std::vector<std::uint32_t> samples;
    for (int i = 0; i < width; ++i) {
      // Transparent, opaque and in between, colour never above alpha; every
      // third row all opaque, as most of a picture is.
      const int kind = width % 3 == 0 ? 1 : std::rand() % 4;
      const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : byte();
      // The remainder by a + 1 keeps each colour between 0 and a, as premultiplied samples
      // require. Colour above alpha could push the blended sum far past 255.
      const std::uint32_t r = a == 0 ? 0 : byte() % (a + 1), g = a == 0 ? 0 : byte() % (a + 1), b = a == 0 ? 0 : byte() % (a + 1);
      samples.push_back(a << 24 | r << 16 | g << 8 | b);
    }
    // The row is 16 wide and the copy starts at x = 1. Even the widest, 13, leaves one pixel on
    // the left and two on the right to show a write outside the copy.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, 16, 1, 32, c.format));
    auto* row = static_cast<std::uint32_t*>(out->pixels);
    std::vector<SDL_Color> under;
    for (int x = 0; x < 16; ++x) {
      const SDL_Color u{static_cast<Uint8>(byte()), static_cast<Uint8>(byte()), static_cast<Uint8>(byte()),
                        static_cast<Uint8>(byte())};
      row[x] = SDL_MapRGBA(out->format, u.r, u.g, u.b, u.a);
      under.push_back(u);
    }
    // Blending overwrites the row in place, so the raw pixels are saved first for the places that
    // must stay as they were.
    const std::vector<std::uint32_t> before(row, row + 16);
    const PremultipliedRow one{0, 0, width, samples.data()};
    // The offset {1, 0} puts sample 0 at x = 1, which the loop below undoes with i = x - 1.
    ASSERT_TRUE(blend_premultiplied(&one, 1, {1, 0}, *out, {0, 0, 16, 1}, c.color));
    const bool has_alpha = out->format->Amask != 0;
    for (int x = 0; x < 16; ++x) {
      const int i = x - 1;
      if (i < 0 || i >= width) {
        EXPECT_EQ(row[x], before[x]) << "outside the copy, width " << width << " x " << x;
        continue;
      }
      const std::uint32_t s = samples[static_cast<std::size_t>(i)];
      const std::uint32_t alpha_mod = c.color.a;
      const std::uint32_t a = rounded_product(s >> 24, alpha_mod);
      // Decided after the copy's alpha is applied, not on the sample alone. At a copy alpha of 60,
      // a sample alpha of 2 rounds to 0 and must leave the target bit for bit as it was, while 3
      // rounds to 1 and blends.
      if (a == 0) {
        EXPECT_EQ(row[x], before[x]) << "nothing to blend, width " << width << " x " << x;
        continue;
      }
      // The order of rounding is part of the rule. The colour is first multiplied by the copy's
      // alpha, 200 and 170 giving 133, and that one factor then scales the sample. Another order
      // could differ by one, and the comparison below allows no difference.
      auto channel = [&](std::uint32_t value, std::uint32_t mod, Uint8 target) {
        return std::min<std::uint32_t>(255, rounded_product(value, rounded_product(mod, alpha_mod)) +
                                                rounded_product(target, 255 - a));
      };
      const SDL_Color u = under[static_cast<std::size_t>(x)];
      const std::uint32_t want_r = channel((s >> 16) & 0xff, c.color.r, u.r);
      const std::uint32_t want_g = channel((s >> 8) & 0xff, c.color.g, u.g);
      const std::uint32_t want_b = channel(s & 0xff, c.color.b, u.b);
      // Alpha takes no part in the tint: the faded sample alpha is added to what remains of the
      // target's.
      const std::uint32_t want_a = std::min<std::uint32_t>(255, a + rounded_product(u.a, 255 - a));
      Uint8 r = 0, g = 0, b = 0, got_a = 0;
      SDL_GetRGBA(row[x], out->format, &r, &g, &b, &got_a);
      EXPECT_EQ(r, want_r) << "red, width " << width << " x " << x << " sample " << std::hex << s;
      EXPECT_EQ(g, want_g) << "green, width " << width << " x " << x << " sample " << std::hex << s;
      EXPECT_EQ(b, want_b) << "blue, width " << width << " x " << x << " sample " << std::hex << s;
      // For a format without alpha SDL_GetRGBA reports 255 whatever was written, so there is
      // nothing to compare.
      if (has_alpha) {
        EXPECT_EQ(got_a, want_a) << "alpha, width " << width << " x " << x << " sample " << std::hex << s;
      }
    }
  }
}

// The formats are the samples' own layout, the same layout without alpha, and one with red and
// blue exchanged. Each is tried plain and with a tint or fade.
INSTANTIATE_TEST_SUITE_P(
    Targets, PremultipliedBlend,
    testing::Values(BlendCase{"Argb", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}},
                    BlendCase{"ArgbTintedAndFaded", SDL_PIXELFORMAT_ARGB8888, {200, 90, 255, 170}},
                    BlendCase{"NoAlphaChannel", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 255}},
                    BlendCase{"NoAlphaChannelTinted", SDL_PIXELFORMAT_RGB888, {10, 255, 128, 255}},
                    BlendCase{"OtherOrder", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}},
                    BlendCase{"OtherOrderFaded", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

// On the software renderer a picture's texture lends its pixels in place;
// the result must be the picture, in the format the copy reads.
TEST(ReadableTexture, OnTheSoftwareRendererThePixelsCanBeRead) {
  SurfacePtr out = blank_output();
  RendererPtr renderer(SDL_CreateSoftwareRenderer(out.get()));
  // Bytes R, G, B, A: converted on the way in.
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
  // Six texels in two rows of three, with i / 3 the row and i % 3 the column. Red and alpha differ
  // for each i, so swapped texels or channels show. The pitch is in bytes and may exceed 3 * 4.
  for (int i = 0; i < 6; ++i) {
    auto* p = static_cast<std::uint8_t*>(picture->pixels) + (i / 3) * picture->pitch + (i % 3) * 4;
    p[0] = static_cast<std::uint8_t>(10 * i), p[1] = 200, p[2] = 7, p[3] = static_cast<std::uint8_t>(255 - i);
  }
  TexturePtr texture = make_readable_texture(renderer.get(), *picture);
  ASSERT_TRUE(texture);
  const TexturePixels pixels(texture.get());
  ASSERT_NE(pixels.get(), nullptr);
  EXPECT_EQ(pixels.get()->width, 3);
  EXPECT_EQ(pixels.get()->height, 2);
  for (int i = 0; i < 6; ++i) {
    std::uint32_t texel;
    // The pixels come as bytes, so each texel is copied out rather than read through a cast
    // pointer.
    std::memcpy(&texel, pixels.get()->pixels + (i / 3) * pixels.get()->pitch + (i % 3) * 4, 4);
    // The converted texel has alpha on top, then red, green and blue: for i = 4 it is 0xfb28c807.
    EXPECT_EQ(texel, (static_cast<std::uint32_t>(255 - i) << 24) | (static_cast<std::uint32_t>(10 * i) << 16) | (200u << 8) | 7u);
  }
}

TEST(ReadableTexture, ATextureMadeElsewhereIsNotRead) {
  SurfacePtr out = blank_output();
  RendererPtr renderer(SDL_CreateSoftwareRenderer(out.get()));
  TexturePtr target(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4));
  // A null texture also gives no pixels, so a failed creation would otherwise pass the next check
  // for the wrong reason.
  ASSERT_TRUE(target);
  // This texture comes straight from SDL_CreateTexture and not from make_readable_texture. Its
  // format and size are ordinary, yet it must yield null, so callers have to check get() before
  // reading.
  EXPECT_EQ(TexturePixels(target.get()).get(), nullptr);
  EXPECT_EQ(TexturePixels(nullptr).get(), nullptr);
}

}  // namespace
