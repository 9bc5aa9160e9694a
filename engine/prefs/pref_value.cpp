/*
 * Links preference values to their kinds and kinds to their names, and compares two values
 * exactly.
 */
#include "engine/prefs/pref_value.h"

namespace engine {

PrefKind kind_of(const PrefValue& value) {
  // The cases follow the order of the alternatives in PrefValue; reordering the variant would
  // silently change the kinds.
  switch (value.index()) {
    case 0: return PrefKind::Int;
    case 1: return PrefKind::Float;
    default: return PrefKind::Text;
  }
}

const char* to_string(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::Text: return "text";
  }
  return "?";
}

std::optional<PrefKind> parse_pref_kind(std::string_view name) {
  if (name == "int") return PrefKind::Int;
  if (name == "float") return PrefKind::Float;
  if (name == "text") return PrefKind::Text;
  return std::nullopt;
}

bool same_value(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  // Floats leave before the variant's own ==, under which a NaN never equals itself.
  if (const float* fa = std::get_if<float>(&a)) return same_float(*fa, std::get<float>(b));
  return a == b;
}

}  // namespace engine
