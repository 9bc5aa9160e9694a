#pragma once

#include <filesystem>

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

// Gives the window the game's icon (the task bar and the window switcher show
// it), rasterised from its SVG. Without the file the window keeps the
// system's default and the log says why.
void set_window_icon(SDL_Window* window, const std::filesystem::path& svg, Log& log);

}  // namespace engine
