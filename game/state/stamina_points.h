#pragma once

namespace game {

// Stamina points a level-up to `level` awards.
inline int stamina_points_for_level(int level) {
  if (level >= 1 && level <= 5) return 2;
  if (level >= 6 && level <= 10) return 3;
  if (level >= 11 && level <= 20) return 4;
  if (level >= 21 && level <= 30) return 5;
  if (level >= 31 && level <= 499) return 6;
  return 0;
}

}  // namespace game
