#pragma once

#include <cstdint>

namespace harness {

// What a player process tells the harness about one state its store held at
// a point where the game may commit (after reading the file at a launch, before
// a scene load's flush, at a frame boundary, before quitting's flush): the frame counter it holds, the
// store's digest and when (steady clock, shared by every process on the machine).
struct FrameReport {
  enum class Point : std::int32_t { launch, scene_load, frame, quit };
  Point point = Point::launch;
  std::int64_t frame = 0;
  std::uint64_t digest = 0;
  std::int64_t wall_ns = 0;
};

inline constexpr const char* kFrameKey = "harness.frame";

}  // namespace harness
