#pragma once

#include <cstdint>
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
bool same_float(float a, float b);

}  // namespace engine
