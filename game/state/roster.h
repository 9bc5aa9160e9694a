#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The characters, played in this order.
inline constexpr const char* kAndrew = "Andrew";
inline constexpr const char* kCharlie = "Charlie";
inline constexpr const char* kRonald = "Ronald";

// 0 for Andrew, 1 for Charlie, 2 for Ronald; nothing for any other name.
std::optional<int> character_index(std::string_view name);

// The key of a completion mark: "Andrew" + "Biking" + "7" -> "AndrewBiking7".
std::string completion_key(std::string_view character, std::string_view station_word, int level);

}  // namespace game
