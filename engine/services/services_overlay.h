#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ServicesScreen { none, leaderboards, achievements };

// One line of a services screen: a leaderboard with the player's best score,
// or an achievement with its unlocked mark.
struct ServicesScreenEntry {
  std::string name;
  std::string title;
  std::optional<std::int64_t> best_score;  // leaderboards; empty before the first report
  bool unlocked = false;                   // achievements
};

// What the renderer draws for the services' screens, in the configured order.
struct ServicesOverlay {
  ServicesScreen screen = ServicesScreen::none;
  std::vector<ServicesScreenEntry> entries;
};

}  // namespace engine
