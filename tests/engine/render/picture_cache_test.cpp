// The picture cache's two ways to a texture: one at a time as a frame asks,
// or noted over a whole frame and rasterised side by side. Both must give the
// same pixels, rasterise each size once, and report a broken picture once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/render/picture_cache.h"
#include "engine/render/readable_texture.h"
#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

constexpr int kSide = 64;

struct Want {
  const char* picture;
  float pixels;  // drawn this many pixels wide and high
};

// The sizes on the pictures' <svg> elements, as the content knows them.
Vec2 natural_size(std::string_view picture) {
  if (picture == "gradient") return {40, 20};
  if (picture == "dots") return {30, 30};
  return {10, 10};
}

// Pictures of different sizes and kinds, so the threads finish out of order.
const Want kFrame[] = {{"gradient", 60}, {"dots", 24}, {"gradient", 60}, {"square", 8}, {"dots", 50}, {"square", 40}};

class PictureCacheTest : public testing::Test {
 protected:
  PictureCacheTest() {
    dir_ = std::filesystem::temp_directory_path() / ("gymtap-picture-cache-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    write("square", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                    R"(<rect x="1" y="2" width="7" height="5" fill="#ff8000"/></svg>)");
    write("gradient", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><defs>)"
                      R"(<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#1020f0"/>)"
                      R"(<stop offset="1" stop-color="#f02010" stop-opacity="0.5"/></linearGradient></defs>)"
                      R"svg(<rect width="40" height="20" fill="url(#g)"/></svg>)svg");
    write("dots", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">)"
                  R"(<circle cx="8" cy="8" r="6.3" fill="#00ff00"/><circle cx="21" cy="19" r="7.7" fill="#0000ff" )"
                  R"(opacity="0.6"/></svg>)");
    // Nothing in it: an invisible touch blocker.
    write("clear", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">\n</svg>\n");
    write("self-closed", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    write("see-through", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                         R"(<rect width="8" height="8" fill="#ff0000" opacity="0"/></svg>)");
    // Empty <svg> elements, but a shape outside one, or inside a comment, is
    // still for the rasteriser to judge.
    write("shape-before", R"(<rect width="8" height="8" fill="#ff0000"/>)"
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
    write("commented", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><!-- nothing --></svg>)");
    // Has the opening tag but no size: SDL_image cannot rasterise it.
    write("sizeless", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)");
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  }
  ~PictureCacheTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / (name + ".svg")) << text; }
  PictureCache cache() { return PictureCache(renderer_.get(), log_, dir_, std::size_t{64} << 20); }

  SDL_Texture* get(PictureCache& pictures, const Want& want) {
    return pictures.get(want.picture, want.pixels, want.pixels, natural_size(want.picture));
  }

  // The texture drawn over a cleared output, read back.
  std::vector<Uint32> pixels_of(SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer_.get(), 20, 30, 40, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture, nullptr, nullptr);
    std::vector<Uint32> pixels(kSide * kSide);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSide * 4);
    return pixels;
  }

  std::filesystem::path dir_;
  Log log_;
  SurfacePtr surface_;
  RendererPtr renderer_;
};

TEST_F(PictureCacheTest, NotedPicturesGiveWhatOneAtATimeGives) {
  for (const unsigned threads : {1u, 2u, 8u}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    PictureCache one_at_a_time = cache();
    PictureCache noted = cache();
    noted.note_misses();
    for (const Want& want : kFrame) EXPECT_EQ(get(noted, want), nullptr) << "noting only notes";
    EXPECT_EQ(noted.rasterisations(), 0u);
    noted.rasterise_noted(threads);
    // One per picture and size step: the gradient asked twice at one size is rasterised once.
    EXPECT_EQ(noted.rasterisations(), 5u);
    EXPECT_EQ(noted.texture_count(), 5u);
    for (const Want& want : kFrame) {
      SCOPED_TRACE(testing::Message() << want.picture << " at " << want.pixels);
      SDL_Texture* expected = get(one_at_a_time, want);
      SDL_Texture* texture = get(noted, want);
      ASSERT_NE(texture, nullptr);
      int expected_w = 0, expected_h = 0, w = 0, h = 0;
      SDL_QueryTexture(expected, nullptr, nullptr, &expected_w, &expected_h);
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      EXPECT_EQ(w, expected_w);
      EXPECT_EQ(h, expected_h);
      EXPECT_EQ(pixels_of(texture), pixels_of(expected));
    }
    EXPECT_EQ(noted.rasterisations(), 5u) << "the frame after finds every picture made";
    EXPECT_EQ(noted.bytes(), one_at_a_time.bytes());
  }
}

TEST_F(PictureCacheTest, NothingNotedRasterisesNothingAndGetWorksAgain) {
  PictureCache pictures = cache();
  pictures.note_misses();
  pictures.rasterise_noted(4);
  EXPECT_EQ(pictures.rasterisations(), 0u);
  EXPECT_NE(get(pictures, kFrame[0]), nullptr) << "no longer noting";
}

TEST_F(PictureCacheTest, ABrokenPictureNotedIsReportedOnceAndStaysMissing) {
  struct Case {
    const char* picture;
    const char* said;
  };
  const Case cases[] = {
      {"sizeless", "picture 'sizeless': cannot draw ("},  // fails on a rasterising thread
      {"absent", "picture 'absent': cannot open"},        // fails while noting
  };
  for (const Case& broken : cases) {
    SCOPED_TRACE(broken.picture);
    log_.clear_lines();
    PictureCache pictures = cache();
    pictures.note_misses();
    // Asked at two sizes, with a good picture between.
    for (const float pixels : {16.0f, 48.0f}) {
      EXPECT_EQ(get(pictures, {broken.picture, pixels}), nullptr);
      EXPECT_EQ(get(pictures, {"square", pixels}), nullptr);
    }
    pictures.rasterise_noted(3);
    int reports = 0;
    for (const std::string& line : log_.lines()) reports += line.find(broken.said) != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(get(pictures, {broken.picture, 16}), nullptr);
    EXPECT_NE(get(pictures, {"square", 16}), nullptr) << "the good picture is made regardless";
    EXPECT_NE(get(pictures, {"square", 48}), nullptr);
    EXPECT_EQ(pictures.texture_count(), 2u);
  }
}

TEST_F(PictureCacheTest, WhatWasRasterisedAheadIsTakenOnlyForTheFileAsItIsNow) {
  auto text_of = [this](const std::string& name) {
    std::ifstream in(dir_ / (name + ".svg"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Stand-ins nothing could rasterise from these files: solid green.
  auto green = [](std::string svg, int side) {
    std::promise<PictureCache::Ahead> done;
    PictureCache::Ahead ahead{std::move(svg),
                              SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32)),
                              std::nullopt};
    SDL_FillRect(ahead.surface.get(), nullptr, SDL_MapRGBA(ahead.surface->format, 0, 255, 0, 255));
    done.set_value(std::move(ahead));
    return done.get_future();
  };
  PictureCache one_at_a_time = cache();
  PictureCache pictures = cache();
  pictures.expect({"square", 40}, green(text_of("square"), 40));               // the file as it is
  // At the widths the sizes asked below rasterise at.
  pictures.expect({"dots", 26}, green(text_of("dots") + " ", 26));             // the file changed since
  pictures.expect({"gradient", 60}, green(text_of("gradient"), 60));           // not drawn this frame
  pictures.expect({"square", 9}, std::future<PictureCache::Ahead>());          // nothing under way
  pictures.note_misses();
  get(pictures, {"square", 40});
  get(pictures, {"dots", 24});
  get(pictures, {"square", 8});
  const auto made = pictures.rasterise_noted(2);
  EXPECT_EQ(made, (std::vector<PictureCache::Made>{{"square", 40}, {"dots", 26}, {"square", 9}}));
  std::vector<Uint32> all_green(kSide * kSide, 0);
  for (Uint32& p : all_green) {
    const Uint8 rgba[4] = {0, 255, 0, 255};
    std::memcpy(&p, rgba, 4);
  }
  EXPECT_EQ(pixels_of(get(pictures, {"square", 40})), all_green) << "taken as it came";
  EXPECT_EQ(pixels_of(get(pictures, {"dots", 24})), pixels_of(get(one_at_a_time, {"dots", 24})));
  EXPECT_EQ(pixels_of(get(pictures, {"square", 8})), pixels_of(get(one_at_a_time, {"square", 8})));
  EXPECT_EQ(pictures.texture_count(), 3u);
}

int width_of(SDL_Texture* texture) {
  int w = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr);
  return w;
}

int height_of(SDL_Texture* texture) {
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &h);
  return h;
}

// A picture drawn at one size frame after frame is copied pixel for pixel once
// it has held still long enough; one drawn turned, or out of its aspect, stays
// on the raster steps.
TEST_F(PictureCacheTest, AStraightPictureHeldStillIsRasterisedAtItsDrawnSize) {
  struct Case {
    const char* picture;
    float width, height;
    bool straight;
    int want_width, want_height;  // once still
    bool exact;
  };
  const Case cases[] = {
      {"gradient", 50.6f, 25.3f, true, 50, 25, true},           // each side truncated, as the copy is
      {"gradient", 47.99999f, 23.99999f, true, 48, 24, true},   // a hair under a pixel is that pixel
      {"dots", 37.5f, 37.5f, true, 37, 37, true},
      {"dots", 37.5f, 38.2f, true, 39, 39, false},              // out of aspect: the step it is drawn from
      {"square", 21, 21, false, 22, 22, false},                 // turned: the step it is drawn from
      {"gradient", 60, 20, true, 62, 31, false},                // squeezed: the steps' scaling stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture << " at " << c.width << "x" << c.height);
    PictureCache pictures = cache();
    SDL_Texture* texture = nullptr;
    for (std::uint64_t frame = 0; frame <= PictureCache::kStillFrames + 100; ++frame) {
      texture = pictures.get(c.picture, c.width, c.height, natural_size(c.picture), c.straight);
      ASSERT_NE(texture, nullptr);
      if (frame + 1 < PictureCache::kStillFrames) {
        EXPECT_EQ(pictures.exact_rasterisations(), 0u) << "not still yet";
      }
      pictures.end_frame();
    }
    EXPECT_EQ(width_of(texture), c.want_width);
    EXPECT_EQ(height_of(texture), c.want_height);
    EXPECT_EQ(pictures.exact_rasterisations(), c.exact ? 1u : 0u) << "once, however long it stays";
    if (c.exact && c.want_width == c.want_height * 2) {
      // In aspect: the same pixels as a raster of that width.
      SurfacePtr plain = PictureCache::rasterise(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><defs>)"
                                                 R"(<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#1020f0"/>)"
                                                 R"(<stop offset="1" stop-color="#f02010" stop-opacity="0.5"/></linearGradient></defs>)"
                                                 R"svg(<rect width="40" height="20" fill="url(#g)"/></svg>)svg",
                                                 c.want_width);
      ASSERT_NE(plain, nullptr);
      TexturePtr expected = make_readable_texture(renderer_.get(), *plain);
      SDL_SetTextureBlendMode(expected.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(expected.get(), SDL_ScaleModeLinear);
      EXPECT_EQ(pixels_of(texture), pixels_of(expected.get()));
    }
  }
}

// A picture popping in and then resting costs one exact raster; the steps it
// grew through, and later the exact one when it is gone, are let go. One whose
// size keeps changing never gets its own.
TEST_F(PictureCacheTest, OnlyPicturesThatRestGetTheirOwnSizeAndTheirTexturesAreLetGo) {
  PictureCache pictures = cache();
  std::uint64_t frame = 0;
  auto draw = [&](float width) {
    ASSERT_NE(pictures.get("gradient", width, width / 2, natural_size("gradient"), true), nullptr);
    pictures.end_frame();
    ++frame;
  };
  for (int i = 1; i <= 20; ++i) draw(2.5f * static_cast<float>(i));  // pops in up to 50 wide
  EXPECT_GT(pictures.texture_count(), 3u);
  for (std::uint64_t i = 0; i <= 2 * PictureCache::kIdleFrames; ++i) draw(50);
  EXPECT_EQ(pictures.exact_rasterisations(), 1u);
  EXPECT_EQ(pictures.texture_count(), 1u) << "the steps it popped in through are gone";
  for (int i = 0; i < 3 * static_cast<int>(PictureCache::kIdleFrames); ++i) {
    pictures.end_frame();  // not drawn
    ++frame;
  }
  EXPECT_EQ(pictures.texture_count(), 0u);
  EXPECT_EQ(pictures.bytes(), 0u);

  // Pulsing slowly: a whole-pixel size holds for a few frames, never for long.
  const auto before = pictures.rasterisations();
  for (int i = 0; i < 1200; ++i) draw(50 + 5 * std::sin(static_cast<float>(i) * 0.1f));
  EXPECT_EQ(pictures.exact_rasterisations(), 1u);
  EXPECT_LE(pictures.rasterisations() - before, 3u) << "one per step it passes";
}

// A screen left behind gives its pictures back after a while, whatever
// they were rasterised as; coming back rasterises them again, the same.
TEST_F(PictureCacheTest, PicturesNotDrawnForAWhileAreLetGoAndComeBackTheSame) {
  PictureCache pictures = cache();
  const Want left[] = {{"dots", 24}, {"square", 40}};
  std::vector<std::vector<Uint32>> before;
  for (const Want& want : left) before.push_back(pixels_of(get(pictures, want)));
  pictures.end_frame();
  const Want other{"gradient", 60};
  for (std::uint64_t i = 0; i < PictureCache::kIdleFrames / 2; ++i) {
    get(pictures, other);
    pictures.end_frame();
  }
  EXPECT_EQ(pictures.texture_count(), 3u) << "not gone while they may still come back";
  for (std::uint64_t i = 0; i < 2 * PictureCache::kIdleFrames; ++i) {
    get(pictures, other);
    pictures.end_frame();
  }
  EXPECT_EQ(pictures.texture_count(), 1u) << "only the picture drawn now";
  PictureCache only_other = cache();
  get(only_other, other);
  EXPECT_EQ(pictures.bytes(), only_other.bytes());

  const auto rasterised = pictures.rasterisations();
  for (std::size_t i = 0; i < std::size(left); ++i) {
    SCOPED_TRACE(left[i].picture);
    SDL_Texture* again = get(pictures, left[i]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixels_of(again), before[i]);
  }
  EXPECT_EQ(pictures.rasterisations(), rasterised + std::size(left));
}

// A picture not drawn for a moment keeps its texels packed, one a frame, and
// gets them back as they were when it is drawn again, without rasterising.
TEST_F(PictureCacheTest, PicturesNotDrawnForAMomentArePackedAndComeBackTheSame) {
  PictureCache pictures = cache();
  const Want large[] = {{"gradient", 200}, {"dots", 150}};
  const Want small{"square", 8};  // too little to be worth packing
  std::vector<std::vector<Uint32>> before;
  for (const Want& want : large) before.push_back(pixels_of(get(pictures, want)));
  get(pictures, small);
  const std::size_t bytes = pictures.bytes();
  for (std::uint64_t i = 0; i < PictureCache::kPackFrames; ++i) {
    pictures.end_frame();
    EXPECT_EQ(pictures.packed_count(), 0u) << "frame " << i;
  }
  pictures.end_frame();
  EXPECT_EQ(pictures.packed_count(), 1u) << "one a frame";
  pictures.end_frame();
  pictures.end_frame();
  EXPECT_EQ(pictures.packed_count(), 2u);
  EXPECT_EQ(pictures.texture_count(), 3u);
  EXPECT_LT(pictures.bytes(), bytes / 4);

  const auto rasterised = pictures.rasterisations();
  for (std::size_t i = 0; i < std::size(large); ++i) {
    SCOPED_TRACE(large[i].picture);
    SDL_Texture* again = get(pictures, large[i]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixels_of(again), before[i]);
    ASSERT_NE(pictures.shape(again), nullptr) << "its shape comes with it";
  }
  EXPECT_EQ(pictures.rasterisations(), rasterised);
  EXPECT_EQ(pictures.packed_count(), 0u);
  EXPECT_EQ(pictures.bytes(), bytes);
}

// A picture with nothing visible draws nothing at any size: a single clear
// texel is kept for it, whose shape says so. One whose <svg> element is
// empty is not even rasterised; one whose shapes are all transparent is,
// and its raster let go at once.
TEST_F(PictureCacheTest, APictureWithNothingVisibleKeepsOneClearTexel) {
  struct Case {
    const char* picture;
    bool rasterised;
  };
  const Case cases[] = {{"clear", false}, {"self-closed", false}, {"see-through", true}, {"commented", true}};
  const std::vector<Uint32> cleared = pixels_of(nullptr);
  for (const Case& c : cases) {
    for (const bool straight : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.picture << (straight ? ", held still, straight" : ", turned"));
      PictureCache pictures = cache();
      SDL_Texture* texture = nullptr;
      for (std::uint64_t frame = 0; frame <= PictureCache::kStillFrames + 2; ++frame) {
        texture = pictures.get(c.picture, 500, 500, Vec2{8, 8}, straight);
        ASSERT_NE(texture, nullptr);
        pictures.end_frame();
      }
      EXPECT_EQ(width_of(texture), 1);
      EXPECT_EQ(height_of(texture), 1);
      EXPECT_LE(pictures.bytes(), 8u) << "at most a step's texel and its own size's";
      const PictureShape* shape = pictures.shape(texture);
      ASSERT_NE(shape, nullptr);
      EXPECT_TRUE(shape->visible.w <= 0 || shape->visible.h <= 0);
      EXPECT_TRUE(shape->opaque.empty());
      EXPECT_EQ(pixels_of(texture), cleared) << "drawing it changes nothing";
      EXPECT_EQ(pictures.rasterisations() > 0, c.rasterised);
      EXPECT_EQ(pictures.exact_rasterisations(), c.rasterised && straight ? 1u : 0u);
    }
  }
  EXPECT_TRUE(log_.lines().empty()) << "none of them is broken";

  // Only what the rasteriser says decides for a picture with a shape outside its <svg> element.
  PictureCache pictures = cache();
  SDL_Texture* texture = pictures.get("shape-before", 40, 40, Vec2{8, 8});
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(pictures.rasterisations(), 1u);
  SurfacePtr raster = PictureCache::rasterise(
      R"(<rect width="8" height="8" fill="#ff0000"/><svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)",
      width_of(texture));
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(width_of(texture), raster->w);
}

TEST_F(PictureCacheTest, StillPicturesAreRasterisedAtTheirSizeOneAFrame) {
  PictureCache pictures = cache();
  for (std::uint64_t frame = 1; frame <= PictureCache::kStillFrames + 3; ++frame) {
    pictures.get("gradient", 50, 25, natural_size("gradient"), true);
    pictures.get("dots", 33, 33, natural_size("dots"), true);
    pictures.get("square", 17, 17, natural_size("square"), true);
    pictures.end_frame();
    if (frame > PictureCache::kStillFrames) {
      EXPECT_EQ(pictures.exact_rasterisations(), frame - PictureCache::kStillFrames) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace engine
