#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PrefKind { Int, Float, Text };

// One stored preference: a 32-bit int, a 32-bit float or a text.
using PrefValue = std::variant<int32_t, float, std::string>;

PrefKind kind_of(const PrefValue& value);

// The names used on disk and in scripts: "int", "float", "text".
const char* to_string(PrefKind kind);
std::optional<PrefKind> parse_pref_kind(std::string_view name);

// Equal kind and equal value; floats compare by bit pattern, so 0.0 and -0.0
// differ and a NaN equals the same NaN. This is what decides whether a write
// changes anything that must reach the disk.
bool same_value(const PrefValue& a, const PrefValue& b);
// Inline, as the next: the store asks on every write whether it changes anything.
inline bool same_float(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Equal texts. Those the game writes every frame are short: up to 16 bytes
// compare as two words each, overlapping where shorter, with no call.
inline bool same_text(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  auto word = [](const char* p, std::size_t at, auto width) {
    decltype(width) w;
    std::memcpy(&w, p + at, sizeof w);
    return w;
  };
  if (n >= 8 && n <= 16)
    return word(x, 0, uint64_t{}) == word(y, 0, uint64_t{}) && word(x, n - 8, uint64_t{}) == word(y, n - 8, uint64_t{});
  if (n >= 4 && n < 8)
    return word(x, 0, uint32_t{}) == word(y, 0, uint32_t{}) && word(x, n - 4, uint32_t{}) == word(y, n - 4, uint32_t{});
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i)
      if (x[i] != y[i]) return false;
    return true;
  }
  return std::memcmp(x, y, n) == 0;
}

}  // namespace engine
