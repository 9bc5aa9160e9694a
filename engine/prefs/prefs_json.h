#pragma once

#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {

// Every key as one JSON object, sorted by key: ints as integers, floats as
// the shortest decimal that reads back to the same float32 (0.1f is 0.1),
// texts as strings. JSON has no NaN or infinity, so those print as null.
// Bytes that are not UTF-8 print as U+FFFD rather than failing the dump.
std::string prefs_to_json(const PreferenceStore& store);

}  // namespace engine
