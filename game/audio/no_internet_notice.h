#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace game {

// Red over the gym's screens, white over the free reward pop-up.
inline constexpr engine::Color kNoticeRed{1, 0, 0, 1};
inline constexpr engine::Color kNoticeWhite{1, 1, 1, 1};

// The notice an offer shows when it needs the internet and there is none: a
// copy of "NoInternet" under the shown object at `place`, its text in
// `text_color`, gone 1 s later, with the warning sound. One at a time in each
// place: while one shows there, nothing happens (no second sound either).
void show_no_internet_notice(engine::Engine& engine, std::string_view place, engine::Color text_color);

}  // namespace game
