#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/prefs/pref_value.h"

namespace engine {

// What a saved key and value may be, one rule set for everything that
// writes or moves a save (scripts' `set`, --export, --import), so that what
// one writes the other reads:
// - a key is 1 to 256 bytes of UTF-8 with no control character of any
//   class (C0, DEL, C1: U+0000-U+001F, U+007F-U+009F);
// - a text is at most 64 KiB of UTF-8;
// - a float is finite (an int is any 32-bit number).
struct PrefLimits {
  static constexpr std::size_t kKeyBytes = 256;
  static constexpr std::size_t kTextBytes = 64u << 10;
};

// Fails saying what is wrong with `key`.
Status check_pref_key(std::string_view key);
// Fails saying what is wrong with `value`.
Status check_pref_value(const PrefValue& value);
// Where the first byte that is not UTF-8 is, or nothing (overlong forms,
// surrogates and code points beyond U+10FFFF are not UTF-8).
std::optional<std::size_t> first_invalid_utf8(std::string_view text);

}  // namespace engine
