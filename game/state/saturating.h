#pragma once

#include <cstdint>
#include <limits>

namespace game {

// Steps of saved whole numbers (levels, points) stop at the ends of the
// 32-bit range instead of overflowing: a damaged save holding a level at the
// limit must not turn it negative, nor be undefined behaviour.
constexpr std::int32_t saturating_add(std::int32_t value, std::int32_t step) {
  const std::int64_t sum = std::int64_t{value} + step;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace game
