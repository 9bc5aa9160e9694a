#pragma once

namespace engine {
class Engine;
}

namespace game {

// Reports all four station levels to their leaderboards and unlocks every
// achievement whose station level equals its threshold now.
void report_levels(engine::Engine& engine);

}  // namespace game
