#pragma once

#include <array>
#include <string_view>

namespace game {

// The four power items: each name is the store item, the equipment slot,
// the ownership key and the template of the running copy.
inline constexpr std::array<std::string_view, 4> kPowerItems = {"Power1", "Power2", "Power3", "Power4"};

inline bool is_power_item(std::string_view name) {
  for (std::string_view item : kPowerItems)
    if (name == item) return true;
  return false;
}

}  // namespace game
