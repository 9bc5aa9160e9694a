// Rasterises the game's SVG icon into the PNG sizes desktops look for, the way
// the game draws its pictures (SDL2_image's SVG reader), at build time.
//   gymtap_icon_png ICON.svg OUT_DIR SIZE...   writes OUT_DIR/SIZE/gymtap.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: gymtap_icon_png ICON.svg OUT_DIR SIZE...\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > 4096) {
      std::fprintf(stderr, "gymtap_icon_png: bad size %s\n", argv[i]);
      return 2;
    }
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = file != nullptr ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
    if (file != nullptr) SDL_RWclose(file);
    if (picture == nullptr) {
      std::fprintf(stderr, "gymtap_icon_png: cannot read %s: %s\n", argv[1], SDL_GetError());
      return 1;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / std::to_string(size);
    std::filesystem::create_directories(folder);
    const std::string out = (folder / "gymtap.png").string();
    const int saved = IMG_SavePNG(picture, out.c_str());
    SDL_FreeSurface(picture);
    if (saved != 0) {
      std::fprintf(stderr, "gymtap_icon_png: cannot write %s: %s\n", out.c_str(), SDL_GetError());
      return 1;
    }
  }
  return 0;
}
