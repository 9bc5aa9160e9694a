// A save file given to --import: checked whole before anything is replaced.
// A file that passes must come back the same through an export.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/prefs/pref_value.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_export.h"
#include "engine/prefs/prefs_import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::Result<engine::PrefRows> rows = engine::check_import_file(text);
  if (!rows) {
    if (rows.error().empty()) __builtin_trap();  // a refusal always says what is wrong
    return 0;
  }
  engine::PreferenceStore store;
  for (const auto& row : *rows) store.set(row.key, row.value);
  const engine::Result<engine::PrefRows> again = engine::check_import_file(engine::export_save_file(store));
  if (!again || again->size() != rows->size()) __builtin_trap();
  for (const auto& row : *again) {
    const auto* before = store.find(row.key);
    if (before == nullptr || !engine::same_value(*before, row.value)) __builtin_trap();
  }
  return 0;
}
