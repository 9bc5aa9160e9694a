#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/draw_list.h"

namespace engine {

// Where the output of `after` can differ from that of `before`: a few output
// rectangles that, redrawn from `after`, make the whole output what playing
// `after` would. Empty when the frames are the same; nullopt when the
// frames are too different (another output size, most of it changed) for
// redrawing parts to save anything.
//
// A call counts as unchanged when the same call (same texture, place, colour
// and clip) is in both frames and keeps its order among the other unchanged
// calls; each other call adds its bounds, from the frame or frames it is in.
std::optional<std::vector<SDL_Rect>> changed_areas(const DrawList& before, const DrawList& after);

}  // namespace engine
