/*
 * Rasterises an SVG file into a square surface and sets it as the window's icon, logging a warning
 * if that fails.
 */
#include "engine/window/window_icon.h"

#include <SDL_image.h>

namespace engine {

namespace {
constexpr int kIconPixels = 64;  // what window managers ask for; they scale it from there
}

void set_window_icon(SDL_Window* window, const std::filesystem::path& svg, Log& log) {
  SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
  SDL_Surface* icon = file != nullptr ? IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels) : nullptr;
  // The loader leaves the stream open, so it is closed here whether or not loading worked.
  if (file != nullptr) SDL_RWclose(file);
  if (icon == nullptr) {
    log.warn("no window icon: cannot read " + svg.string() + ": " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon.
  SDL_FreeSurface(icon);
}

}  // namespace engine
