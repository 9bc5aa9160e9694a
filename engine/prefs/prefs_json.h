#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace engine {

// Every key as one JSON object, sorted by key: ints as integers, floats as
// the shortest decimal that reads back to the same float32 (0.1f is 0.1),
// texts as strings. JSON has no NaN or infinity, so those print as null.
// Bytes that are not UTF-8 print as U+FFFD rather than failing the dump.
std::string prefs_to_json(const PreferenceStore& store);

// The fewest significant digits that read back to the same float32 (from
// std::to_chars, which is exact), laid out in plain notation for everyday
// magnitudes: 0.1f is 0.1, 100.0f is 100.0, 1e20f stays 1e+20; null for a
// NaN or an infinity.
void append_json_float(std::string& out, float value);
// A JSON string; bytes that are not UTF-8 become U+FFFD.
void append_json_text(std::string& out, std::string_view text);

}  // namespace engine
