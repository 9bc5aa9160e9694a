// What lies wholly under an opaque panel is left out of the frame: the
// picture stays exactly the same, and what moves there is no change.
#include "engine/render/occlusion.h"

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/retained_canvas.h"
#include "tests/engine/render/render_test_support.h"

namespace {

using namespace engine;
using namespace engine::test_support;

constexpr SDL_Color kOpaque{40, 80, 120, 255};
constexpr SDL_Color kSeeThrough{40, 80, 120, 200};

struct HiddenCase {
  const char* name;
  SDL_FRect under;
  SDL_FRect cover;
  SDL_Color cover_color;
  SDL_BlendMode cover_blend;
  bool hidden;
  friend void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenCalls : public testing::TestWithParam<HiddenCase> {};

// A fill, then a cover over it: the fill goes when the cover surely paints
// every pixel it touched.
TEST_P(HiddenCalls, ACallGoesOnlyWhenALaterOpaqueOneCoversAllOfIt) {
  const HiddenCase& c = GetParam();
  DrawList list;
  list.reset(400, 400);
  list.fill({100, 100, 50, 50}, {255, 0, 0, 255});  // stays: nothing covers it
  list.fill(c.under, {0, 255, 0, 255});
  list.fill(c.cover, c.cover_color, c.cover_blend);
  EXPECT_EQ(list.drop_hidden(), c.hidden ? 1u : 0u);
  ASSERT_EQ(list.commands().size(), c.hidden ? 2u : 3u);
  EXPECT_EQ(list.commands().back().color.a, c.cover_color.a) << "the cover itself always stays";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenCalls,
    testing::Values(HiddenCase{"WhollyUnder", {220, 220, 40, 40}, {200, 200, 100, 100}, kOpaque, SDL_BLENDMODE_BLEND, true},
                    HiddenCase{"ReachingPastTheEdge", {220, 220, 90, 40}, {200, 200, 100, 100}, kOpaque, SDL_BLENDMODE_BLEND, false},
                    // Its margin of a pixel, and the cover's two, must fit too.
                    HiddenCase{"EdgeToEdge", {200, 200, 100, 100}, {200, 200, 100, 100}, kOpaque, SDL_BLENDMODE_BLEND, false},
                    HiddenCase{"UnderSeeThrough", {220, 220, 40, 40}, {200, 200, 100, 100}, kSeeThrough, SDL_BLENDMODE_BLEND, false},
                    HiddenCase{"UnderAReplacingFill", {220, 220, 40, 40}, {200, 200, 100, 100}, kSeeThrough, SDL_BLENDMODE_NONE, true},
                    HiddenCase{"UnderAnAddingFill", {220, 220, 40, 40}, {200, 200, 100, 100}, kOpaque, SDL_BLENDMODE_ADD, false},
                    HiddenCase{"OffTheOutput", {500, 20, 40, 40}, {0, 380, 10, 10}, kOpaque, SDL_BLENDMODE_BLEND, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HiddenCallsOrder, OnlyLaterCallsHideEarlierOnesAndTheClipCounts) {
  DrawList list;
  list.reset(400, 400);
  list.fill({0, 0, 400, 400}, kOpaque);       // the backdrop: hides what came before it only
  list.fill({150, 150, 20, 20}, {255, 0, 0, 255});  // over the backdrop: stays
  list.set_clip(SDL_Rect{0, 0, 200, 400});
  list.fill({250, 50, 40, 40}, {0, 255, 0, 255});  // clipped to nothing: goes
  list.fill({0, 0, 400, 400}, kOpaque);            // a cover clipped to the left half
  list.set_clip(std::nullopt);
  list.fill({300, 300, 20, 20}, {0, 0, 255, 255});  // right half, after: stays
  EXPECT_EQ(list.drop_hidden(), 2u);  // the red one (left half) and the clipped-away green one
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[0].dest.w, 400);
  EXPECT_EQ(list.commands()[1].has_clip, true);
  EXPECT_EQ(list.commands()[2].color.b, 255);
}

// Pictures: the opaque rectangle inside what was rasterised.
SurfacePtr shape(int w, int h, const std::function<int(int, int)>& alpha) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
          (static_cast<std::uint32_t>(alpha(x, y)) << 24) | 0x336699u;
  return s;
}

bool all_opaque(const SDL_Surface& s, const SDL_Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if ((static_cast<const std::uint32_t*>(s.pixels)[y * s.pitch / 4 + x] >> 24) != 255) return false;
  return true;
}

TEST(PictureShape, IsWhereAPictureShowsAndWhereItSurelyHides) {
  const SurfacePtr solid = shape(60, 40, [](int, int) { return 255; });
  const PictureShape whole = picture_shape(*solid);
  for (const SDL_Rect& r : {whole.visible, whole.opaque.across, whole.opaque.down}) {
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.w, 60);
    EXPECT_EQ(r.h, 40);
  }

  // A rounded panel with a soft edge: one part reaches across it between the
  // corners, the other down it, both a texel in from the soft edge.
  const int r = 30;
  const SurfacePtr rounded = shape(200, 300, [r](int x, int y) {
    const int cx = std::clamp(x, r, 199 - r), cy = std::clamp(y, r, 299 - r);
    const double d = std::hypot(x - cx, y - cy);
    return d <= r - 1 ? 255 : d <= r ? 128 : 0;
  });
  const PictureShape rounded_shape = picture_shape(*rounded);
  const OpaqueParts& parts = rounded_shape.opaque;
  for (const SDL_Rect& part : {parts.across, parts.down}) {
    ASSERT_GT(part.w, 0);
    EXPECT_TRUE(all_opaque(*rounded, {part.x - 1, part.y - 1, part.w + 2, part.h + 2}));
  }
  EXPECT_LE(parts.across.x, 2);
  EXPECT_GE(parts.across.x + parts.across.w, 198);
  EXPECT_GE(parts.across.h, 300 - 2 * r - 2);
  EXPECT_LE(parts.down.y, 2);
  EXPECT_GE(parts.down.y + parts.down.h, 298);

  const SurfacePtr ring = shape(100, 100, [](int x, int y) { return std::hypot(x - 50, y - 50) < 20 ? 0 : 255; });
  EXPECT_TRUE(picture_shape(*ring).opaque.empty()) << "a hole in the middle: nothing to trust";
  const SurfacePtr faint = shape(100, 100, [](int, int) { return 254; });
  EXPECT_TRUE(picture_shape(*faint).opaque.empty());

  // A finger in the lower right of its picture: seen there and a texel round.
  const SurfacePtr corner = shape(100, 80, [](int x, int y) { return x >= 60 && x < 90 && y >= 50 ? 40 : 0; });
  const SDL_Rect seen = picture_shape(*corner).visible;
  EXPECT_EQ(seen.x, 59);
  EXPECT_EQ(seen.y, 49);
  EXPECT_EQ(seen.x + seen.w, 91);
  EXPECT_EQ(seen.y + seen.h, 80);
  const SurfacePtr empty = shape(20, 20, [](int, int) { return 0; });
  EXPECT_EQ(picture_shape(*empty).visible.w, 0);
}

// The same scene drawn with and without the hidden calls.
class HiddenScene : public RenderTest {
 protected:
  static constexpr int kW = 360, kH = 640;

  HiddenScene() {
    write_svg("panel", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="600">)"
                       R"(<rect x="4" y="4" width="392" height="592" rx="40" fill="#4f2ea0" stroke="#1d1b2e" stroke-width="8"/></svg>)");
    content_.sizes["panel"] = {400, 600};
    image("back", "white", {0, 0}, {720, 1280}, {0.2f, 0.5f, 0.2f, 1});
    image("under", "white", {-40, 60}, {90, 90}, {1, 0, 0, 1}).set_rotation(15);
    image("edge", "white", {180, -260}, {80, 80}, {1, 1, 0, 1});
    image("side", "white", {170, 0}, {40, 60}, {1, 0, 1, 1});  // near the side, clear of the corners
    image("panel", "panel", {0, 0}, {400, 600});
    image("over", "white", {60, 0}, {50, 50}, {0, 0, 1, 0.6f});
  }

  // Plays the frame onto a fresh surface, hidden calls dropped or not.
  SurfacePtr play(Renderer& scene, SDL_Renderer* sdl, SDL_Surface& surface, bool drop) {
    DrawList list;
    scene.record(engine_, list, kW, kH);
    if (drop) {
      EXPECT_GT(list.drop_hidden(), 0u);
    }
    list.play(sdl, &surface);
    SDL_RenderPresent(sdl);
    return SurfacePtr(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
};

TEST_F(HiddenScene, DroppingHiddenCallsLeavesThePictureExactlyAsItWas) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
  Renderer scene(sdl.get(), log_, options());
  const SurfacePtr all = play(scene, sdl.get(), *surface, false);
  const SurfacePtr fewer = play(scene, sdl.get(), *surface, true);
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (!(pixel_at(*all, x, y) == pixel_at(*fewer, x, y))) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(HiddenScene, WhatMovesUnderThePanelIsNoChangeAndWhatLeavesItIsRedrawn) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
  Renderer scene(sdl.get(), log_, options());
  OverlayPainter painter(sdl.get(), log_, options());
  RetainedCanvas retained(sdl.get(), scene, painter, surface.get());
  ASSERT_TRUE(retained.compose(engine_, nullptr));
  for (int frame = 1; frame <= 3; ++frame) {
    engine_.find("under")->set_rotation(15.0f + 20.0f * static_cast<float>(frame));
    engine_.find("under")->set_local_position({-40.0f + 10.0f * static_cast<float>(frame), 60, 0});
    engine_.find("side")->set_local_position({170, 10.0f * static_cast<float>(frame), 0});
    EXPECT_FALSE(retained.compose(engine_, nullptr)) << "frame " << frame;
  }
  EXPECT_EQ(retained.counts().unchanged, 3u);
  // Half out from under the panel: drawn again.
  engine_.find("under")->set_local_position({-200, 60, 0});
  EXPECT_TRUE(retained.compose(engine_, nullptr));
  EXPECT_EQ(retained.counts().partial, 1u);
}

}  // namespace
