// Holds two folders of pictures against each other: every PNG in the first
// must be in the second, of the same size, and alike within the tolerance.
// Two renderers filter and round edges differently, and place a picture a
// pixel apart, so pixels are not compared one by one: the mean difference
// over the picture, and each 8 x 8 block's mean difference at the best of
// its places within a pixel, must stay small. A picture with something
// missing, moved or recoloured fails the blocks.
//
// usage: compare_pictures FIRST SECOND MAX_MEAN MAX_BLOCK
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface load(const fs::path& file) {
  Surface raw(IMG_Load(file.c_str()));
  if (!raw) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

const unsigned char* at(const SDL_Surface& s, int x, int y) {
  return static_cast<const unsigned char*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch + x * 4;
}

struct Likeness {
  double mean = 0;   // levels, over every channel of every pixel
  double block = 0;  // levels, the worst channel of the worst block
  int block_x = 0, block_y = 0;
};

// The mean difference of one block, the second picture moved by (dx, dy).
double block_difference(const SDL_Surface& a, const SDL_Surface& b, int bx, int by, int size, int dx, int dy) {
  double sum = 0;
  int count = 0;
  for (int y = by; y < std::min(by + size, a.h); ++y)
    for (int x = bx; x < std::min(bx + size, a.w); ++x, ++count) {
      const int sx = std::clamp(x + dx, 0, b.w - 1), sy = std::clamp(y + dy, 0, b.h - 1);
      for (int c = 0; c < 3; ++c) sum += std::abs(at(a, x, y)[c] - at(b, sx, sy)[c]);
    }
  return sum / (3.0 * count);
}

Likeness compare(const SDL_Surface& a, const SDL_Surface& b) {
  constexpr int kBlock = 8;
  Likeness out;
  double total = 0;
  for (int by = 0; by < a.h; by += kBlock)
    for (int bx = 0; bx < a.w; bx += kBlock) {
      const double here = block_difference(a, b, bx, by, kBlock, 0, 0);
      total += here * std::min(kBlock, a.w - bx) * std::min(kBlock, a.h - by);
      // Renderers place a picture's edges a pixel apart: the best of the
      // block's places within a pixel counts.
      double best = here;
      for (int dy = -1; dy <= 1 && best > 0; ++dy)
        for (int dx = -1; dx <= 1 && best > 0; ++dx) best = std::min(best, block_difference(a, b, bx, by, kBlock, dx, dy));
      if (best > out.block) {
        out.block = best;
        out.block_x = bx;
        out.block_y = by;
      }
    }
  out.mean = total / (static_cast<double>(a.w) * a.h);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: compare_pictures FIRST SECOND MAX_MEAN MAX_BLOCK\n");
    return 2;
  }
  const fs::path first = argv[1], second = argv[2];
  const double max_mean = std::atof(argv[3]), max_block = std::atof(argv[4]);
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(first, error))
    if (entry.path().extension() == ".png") files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "compare_pictures: no pictures in %s\n", first.c_str());
    return 1;
  }
  int passed = 0, failed = 0;
  for (const fs::path& name : files) {
    const Surface a = load(first / name), b = load(second / name);
    std::string problem;
    Likeness likeness;
    if (!a || !b) {
      problem = "cannot read it in both folders";
    } else if (a->w != b->w || a->h != b->h) {
      problem = "sizes differ";
    } else {
      likeness = compare(*a, *b);
      if (likeness.mean > max_mean || likeness.block > max_block) problem = "too different";
    }
    std::printf("%-32s mean %5.2f  worst 8x8 block %6.2f at %d,%d  %s\n", name.c_str(), likeness.mean, likeness.block,
                likeness.block_x, likeness.block_y, problem.empty() ? "alike" : problem.c_str());
    problem.empty() ? ++passed : ++failed;
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
