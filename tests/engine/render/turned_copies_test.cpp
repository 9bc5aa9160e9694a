// Pictures at an angle drawn from kept turned copies: the same pixels as
// turning them afresh at the stepped angle, within a budget, and a step
// too small to see.
#include "engine/render/turned_copies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/sdl_handles.h"

namespace {

using namespace engine;

// A picture with hard and soft edges and a see-through part; with a margin,
// transparent all round, as drawn pictures are.
struct Picture {
  std::vector<std::uint32_t> pixels;
  SourcePixels view;
  explicit Picture(bool margin = false, int w = 64, int h = 40) : pixels(static_cast<std::size_t>(w * h)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool edge = margin && (x < 2 || y < 2 || x >= w - 2 || y >= h - 2);
        const std::uint32_t a = edge || x < 8 ? 0 : (x < 16 ? 128 : 255);
        pixels[static_cast<std::size_t>(y * w + x)] =
            (a << 24) | (static_cast<std::uint32_t>(x * 4) << 16) | (static_cast<std::uint32_t>(y * 6) << 8) | 0x40;
      }
    view = {reinterpret_cast<const std::uint8_t*>(pixels.data()), w * 4, w, h, true};
  }
};

SurfacePtr backdrop() {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, SDL_PIXELFORMAT_RGB888));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 20, 90, 160));
  return s;
}

int largest_difference(const SDL_Surface& a, const SDL_Surface& b) {
  int worst = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const auto pa = static_cast<const std::uint32_t*>(a.pixels)[y * a.pitch / 4 + x];
      const auto pb = static_cast<const std::uint32_t*>(b.pixels)[y * b.pitch / 4 + x];
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((pa >> shift) & 0xff) - static_cast<int>((pb >> shift) & 0xff)));
    }
  return worst;
}

PixelCopy copy_at(double angle, SDL_Color color = {255, 255, 255, 255}) {
  return {SDL_Rect{0, 0, 64, 40}, SDL_FRect{60.3f, 50.8f, 90, 56}, angle, SDL_FLIP_HORIZONTAL, color};
}

TEST(TurnedCopies, AKeptCopyDrawsTheSamePixelsAsTurningAfresh) {
  const Picture picture;
  const SDL_Rect clip{10, 10, 170, 130};
  // Turned and mirrored, and straight at a scale (a bounce).
  for (const PixelCopy shape : {copy_at(33.3), PixelCopy{SDL_Rect{0, 0, 64, 40}, SDL_FRect{60, 50, 90, 56}, 0}})
  for (const SDL_Color color : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 120, 40, 180}}) {
    TurnedCopies turned;
    for (int round = 0; round < 3; ++round) {  // asked once (drawn directly), then kept, then from the kept copy
      SurfacePtr kept = backdrop(), afresh = backdrop();
      PixelCopy copy = shape;
      copy.color = color;
      ASSERT_TRUE(turned.draw(picture.view, 7, *kept, clip, copy));
      PixelCopy stepped = copy;
      stepped.angle = TurnedCopies::stepped_angle(copy.angle, 90, 56);
      ASSERT_TRUE(copy_pixels(picture.view, *afresh, clip, stepped));
      EXPECT_EQ(largest_difference(*kept, *afresh), 0) << "round " << round;
    }
    EXPECT_EQ(turned.counts().made, 1u);
    EXPECT_EQ(turned.counts().kept_draws, 2u);
  }
}

TEST(TurnedCopies, TheAngleStepMovesACornerAQuarterPixelAtMost) {
  for (const auto& [w, h] : {std::pair{10, 10}, std::pair{90, 56}, std::pair{432, 256}, std::pair{1200, 900}}) {
    const double reach = std::hypot(w, h) / 2;
    for (double angle = 0.01; angle < 50; angle += 0.37) {
      const double off = std::fabs(TurnedCopies::stepped_angle(angle, w, h) - angle) * 3.14159265358979 / 180;
      EXPECT_LE(off * reach, TurnedCopies::kMaxShift + 1e-9) << w << "x" << h << " at " << angle;
    }
    EXPECT_EQ(TurnedCopies::stepped_angle(90, w, h), 90) << "right angles stay exact";
  }
  // And what that does to a picture: against the exact angle, a hard edge
  // inside it moves by a quarter pixel at most, so no pixel changes by more
  // than a quarter of the step across that edge. (Where a picture is cut off
  // opaque at its own rectangle, edge pixels are in or out whole, as in
  // SDL's copies, and may flip.)
  const Picture picture(true);
  SurfacePtr exact = backdrop(), stepped = backdrop();
  TurnedCopies turned;
  copy_pixels(picture.view, *exact, {0, 0, 200, 160}, copy_at(21.7));
  turned.draw(picture.view, 7, *stepped, {0, 0, 200, 160}, copy_at(21.7));
  EXPECT_LE(largest_difference(*exact, *stepped), 64);
}

TEST(TurnedCopies, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
  const Picture picture;
  SurfacePtr target = backdrop();
  const std::size_t one = 100 * 88 * 4;  // about one turned copy
  TurnedCopies turned(5 * one);
  // A swing through twenty angles, round and round: more than fit.
  for (int round = 0; round < 6; ++round)
    for (int step = 0; step < 20; ++step) {
      turned.draw(picture.view, 7, *target, {0, 0, 200, 160}, copy_at(10.0 + 2.0 * step));
      turned.end_frame();
      EXPECT_LE(turned.bytes(), 5 * one);
    }
  EXPECT_LE(turned.counts().made, 20u) << "copies in use are not pushed out to make others";
  EXPECT_GT(turned.counts().kept_draws, 0u);
  // Once the swing is over, a new one takes the room of copies long unused.
  for (int frame = 0; frame < 200; ++frame) turned.end_frame();
  const std::uint64_t made = turned.counts().made;
  for (int twice = 0; twice < 2; ++twice) turned.draw(picture.view, 8, *target, {0, 0, 200, 160}, copy_at(12.0));
  EXPECT_EQ(turned.counts().made, made + 1);
  EXPECT_LE(turned.bytes(), 5 * one);
}

}  // namespace
