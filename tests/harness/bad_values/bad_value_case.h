#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace harness {

// One value the game never writes, put into a save under one key: through
// the store (any kind under any key, as a bad build or an edited file could
// leave it), or as a raw row only a damaged or hand-made file holds.
// Stands for the four station levels at once.
inline constexpr const char* kEveryLevel = "*levels";

struct BadValueCase {
  std::string name;
  std::string key;
  std::optional<engine::PrefValue> value;  // set through the store
  std::string raw_kind, raw_value_sql;     // else this row, kind and an SQL literal
};

// The table: every known key of a kind with that kind's extremes, and wrong
// kinds under known keys. The short form keeps one case per row of the table.
std::vector<BadValueCase> bad_value_cases(bool long_form);

}  // namespace harness
