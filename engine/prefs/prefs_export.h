#pragma once

#include <string>

#include "engine/core/result.h"
#include "engine/prefs/preference_store.h"

namespace engine {

// The saved game as a file a player can keep or move: every key with its
// kind, sorted by key, one key a line:
//   {"format": "gymtap-save", "version": 1, "prefs": [
//     {"key": "Money", "kind": "float", "value": 602.5},
//     ...
//   ]}
// Floats are written as the shortest decimal that reads back to the same
// float, so an export read back by check_import_file gives the same bits.
inline constexpr const char* kSaveFileFormat = "gymtap-save";
inline constexpr int kSaveFileVersion = 1;

std::string export_save_file(const PreferenceStore& store);

// Fails on the first key the import would refuse (pref_rules.h), saying
// `key "Name": what is wrong`: an export is written only when every key
// reads back.
Status check_exportable(const PreferenceStore& store);

}  // namespace engine
