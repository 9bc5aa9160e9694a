#pragma once

#include <optional>
#include <string>

namespace engine {

// The whole number a text spells exactly (an optional minus sign and digits,
// nothing else); empty when it spells none or one out of range. Content
// names carry numbers ("Cycle-3", "12"), and scripts take counts.
std::optional<long long> parse_whole(const std::string& text);

}  // namespace engine
