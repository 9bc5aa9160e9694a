#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/prefs/pref_rows.h"
#include "engine/prefs/pref_rules.h"

namespace engine {

// Limits an import file must keep: far beyond any real save, small enough
// that a hostile file cannot fill the memory or the disk.
struct ImportLimits {
  static constexpr std::size_t kFileBytes = 8u << 20;
  static constexpr std::size_t kKeys = 20000;
  static constexpr std::size_t kKeyBytes = PrefLimits::kKeyBytes;
  static constexpr std::size_t kTextBytes = PrefLimits::kTextBytes;
  static constexpr int kDepth = 8;  // the format nests three deep
};

// Every key of an export file (see prefs_export.h) when the whole file is
// good; otherwise the first fault and where it is. The whole file is checked
// before anything is replaced: the format and version, every entry an object of exactly key,
// kind and value; keys as pref_rules.h allows, each
// once (and no member named twice in any object); kinds "int", "float" or
// "text"; ints whole and within 32 bits, floats finite and within float
// range, texts as pref_rules.h allows; no NUL byte and nothing after the
// value; the file's size and depth within bounds. Any input gives an answer,
// never a crash.
Result<PrefRows> check_import_file(std::string_view text);

}  // namespace engine
