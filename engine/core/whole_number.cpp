/*
 * Accepts a number only when from_chars consumed the whole text: "12" gives 12, "12a" gives
 * nothing.
 */
#include "engine/core/whole_number.h"

#include <charconv>

namespace engine {

std::optional<long long> parse_whole(const std::string& text) {
  long long v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace engine
