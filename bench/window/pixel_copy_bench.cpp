// What a copy into the software output costs per pixel drawn: the resting
// window redraws changed areas through it, so its speed sets the CPU a
// moving screen takes. Cases: a backdrop slightly shrunk (straight), a limb
// at an angle, and text at its own size with soft edges.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/render/pixel_copy.h"
#include "engine/render/sdl_handles.h"

namespace {

using engine::PixelCopy;
using engine::SourcePixels;

constexpr int kOutputWidth = 540, kOutputHeight = 960;

struct Picture {
  std::vector<std::uint32_t> pixels;
  SourcePixels view;
};

// Opaque, or opaque inside with a soft transparent rim, as the art has.
Picture make_picture(int width, int height, bool soft_rim) {
  Picture p;
  p.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int rim = std::min(std::min(x, width - 1 - x), std::min(y, height - 1 - y));
      const std::uint32_t alpha = !soft_rim || rim >= 4 ? 255 : static_cast<std::uint32_t>(rim * 60);
      p.pixels[static_cast<std::size_t>(y * width + x)] =
          (alpha << 24) | (static_cast<std::uint32_t>(x * 7 & 0xff) << 16) | (static_cast<std::uint32_t>(y * 5 & 0xff) << 8) | 0x40;
    }
  p.view = {reinterpret_cast<const std::uint8_t*>(p.pixels.data()), width * 4, width, height, true};
  return p;
}

void run(benchmark::State& state, const Picture& picture, const PixelCopy& copy) {
  engine::SurfacePtr output(SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, SDL_PIXELFORMAT_RGB888));
  SDL_FillRect(output.get(), nullptr, 0x00808080);
  const SDL_Rect clip{0, 0, kOutputWidth, kOutputHeight};
  for (auto _ : state) {
    engine::copy_pixels(picture.view, *output, clip, copy);
    benchmark::DoNotOptimize(output->pixels);
  }
  const double covered = static_cast<double>(copy.dest.w) * copy.dest.h;
  state.counters["ns_per_pixel"] =
      benchmark::Counter(covered * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ShrunkBackdrop(benchmark::State& state) {
  static const Picture picture = make_picture(590, 1050, false);
  run(state, picture, PixelCopy{{0, 0, 590, 1050}, {0, 0, 540, 960}, 0, SDL_FLIP_NONE, {255, 255, 255, 255}});
}
BENCHMARK(BM_ShrunkBackdrop);

void BM_TurnedLimb(benchmark::State& state) {
  static const Picture picture = make_picture(120, 300, true);
  run(state, picture, PixelCopy{{0, 0, 120, 300}, {200.3f, 300.7f, 112, 280}, 33.5, SDL_FLIP_NONE, {255, 255, 255, 255}});
}
BENCHMARK(BM_TurnedLimb);

void BM_TintedText(benchmark::State& state) {
  static const Picture picture = make_picture(300, 60, true);
  run(state, picture, PixelCopy{{0, 0, 300, 60}, {100, 200, 300, 60}, 0, SDL_FLIP_NONE, {255, 220, 0, 255}});
}
BENCHMARK(BM_TintedText);

// For scale: SDL's own straight blend of a picture at its own size.
void BM_SdlStraightBlend(benchmark::State& state) {
  static Picture picture = make_picture(540, 960, true);
  engine::SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), 540, 960, 32, 540 * 4,
                                                             SDL_PIXELFORMAT_ARGB8888));
  SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_BLEND);
  engine::SurfacePtr output(SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, SDL_PIXELFORMAT_RGB888));
  for (auto _ : state) {
    SDL_BlitSurface(from.get(), nullptr, output.get(), nullptr);
    benchmark::DoNotOptimize(output->pixels);
  }
  state.counters["ns_per_pixel"] = benchmark::Counter(540.0 * 960.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SdlStraightBlend);

// SDL's software renderer copying the same backdrop straight, shrunk, inside a
// clip: what the window uses for copies without an angle.
void BM_SdlShrunkBackdropClipped(benchmark::State& state) {
  static const Picture picture = make_picture(590, 1050, false);
  engine::SurfacePtr output(SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, SDL_PIXELFORMAT_RGB888));
  engine::RendererPtr renderer(SDL_CreateSoftwareRenderer(output.get()));
  engine::TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 590, 1050));
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), 590 * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const SDL_Rect clip{100, 300, 200, 200};
  SDL_RenderSetClipRect(renderer.get(), &clip);
  const SDL_FRect dest{0, 0, 540, 960};
  for (auto _ : state) {
    SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &dest);
    SDL_RenderFlush(renderer.get());
    benchmark::DoNotOptimize(output->pixels);
  }
  state.counters["ns_per_pixel"] = benchmark::Counter(200.0 * 200.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SdlShrunkBackdropClipped);

}  // namespace

BENCHMARK_MAIN();
