// Compares two folders of pictures of the same names: for each picture that
// differs, the largest difference of a colour channel, where it is, and how
// many pixels differ at all. Used to check that a drawing change keeps the
// screenshot set as it was.
//   g++ -std=c++20 -O2 tools/art/picture_diff.cpp -o picture_diff $(pkg-config --cflags --libs SDL2_image sdl2)
//   picture_diff BEFORE_DIR AFTER_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

SDL_Surface* load(const fs::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: picture_diff BEFORE_DIR AFTER_DIR\n");
    return 2;
  }
  std::vector<fs::path> names;
  for (const auto& entry : fs::recursive_directory_iterator(argv[1]))
    if (entry.path().extension() == ".png") names.push_back(fs::relative(entry.path(), argv[1]));
  std::sort(names.begin(), names.end());
  int same = 0, differ = 0, missing = 0, worst = 0;
  for (const fs::path& name : names) {
    SDL_Surface* a = load(fs::path(argv[1]) / name);
    SDL_Surface* b = load(fs::path(argv[2]) / name);
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) {
      std::printf("%s: missing or another size\n", name.c_str());
      ++missing;
    } else {
      int most = 0, at_x = 0, at_y = 0;
      long changed = 0;
      for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
          const Uint32 pa = static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x];
          const Uint32 pb = static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x];
          if (pa == pb) continue;
          ++changed;
          for (int shift = 0; shift < 32; shift += 8) {
            const int d = std::abs(static_cast<int>((pa >> shift) & 0xff) - static_cast<int>((pb >> shift) & 0xff));
            if (d > most) most = d, at_x = x, at_y = y;
          }
        }
      if (changed == 0) {
        ++same;
      } else {
        ++differ;
        worst = std::max(worst, most);
        std::printf("%s: %ld pixels differ, most by %d at (%d, %d)\n", name.c_str(), changed, most, at_x, at_y);
      }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
  }
  std::printf("%d the same, %d differ (most by %d), %d missing\n", same, differ, worst, missing);
  return missing == 0 ? 0 : 1;
}
