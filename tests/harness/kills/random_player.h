#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {
class Content;
}

namespace harness {

// The child side of the kill harness: plays the game on `data` with random
// input until it is killed, across relaunches whenever the back key quits.
// Before every point where the store may be committed (each frame boundary,
// each flush before a scene load or a quit) it writes a FrameReport to
// `report_fd`, so the harness knows every state the file may hold.
[[noreturn]] void play_until_killed(const engine::Content& content, const std::filesystem::path& data,
                                    std::int64_t first_frame, std::uint32_t seed, int report_fd);

}  // namespace harness
