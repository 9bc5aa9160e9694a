#pragma once

#include "engine/core/math.h"

namespace engine {

class OverlayPainter;

// The look the platform's overlays share: colours from the game's art
// (its dark ink, purple panels, yellow accent) and the "Ad" tag.
namespace overlay_style {

inline constexpr Color kBackdrop{0.03f, 0.03f, 0.07f, 0.94f};
inline constexpr Color kScreenBlack{0.02f, 0.02f, 0.04f, 1};
inline constexpr Color kTrack{1, 1, 1, 0.18f};
inline constexpr Color kAccent{1.0f, 0.824f, 0.247f, 1};  // #ffd23f
inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kFaint{0.78f, 0.8f, 0.88f, 1};
inline constexpr Color kGood{0.608f, 0.886f, 0.176f, 1};  // #9be22d
inline constexpr Color kInk{0.114f, 0.106f, 0.18f, 1};    // #1d1b2e

// A small yellow "Ad" label with its top-left corner at `top_left`, as
// adverts carry to tell themselves apart from the game.
void ad_tag(OverlayPainter& painter, Vec2 top_left);

// A full-screen advert's countdown in whole seconds, rounded up and never 0
// ("Close in 1" until the button comes).
int countdown_seconds(double seconds_left);

}  // namespace overlay_style
}  // namespace engine
