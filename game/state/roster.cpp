/*
 * Turns a character's name into its place in the playing order by exact, case-sensitive match, and
 * joins completion keys without separators.
 */
#include "game/state/roster.h"

namespace game {

std::optional<int> character_index(std::string_view name) {
  if (name == kAndrew) return 0;
  if (name == kCharlie) return 1;
  if (name == kRonald) return 2;
  return std::nullopt;
}

std::string completion_key(std::string_view character, std::string_view station_word, int level) {
  return std::string(character) + std::string(station_word) + std::to_string(level);
}

}  // namespace game
