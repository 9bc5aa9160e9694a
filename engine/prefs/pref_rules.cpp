/*
 * Decides which keys and values a save may hold, and says why one is refused. Key and text checks
 * test the size first, then validate the UTF-8. Only a key is then decoded again, to look for
 * control characters. That order matters, because the decoder trusts its input and does no bounds
 * checks of its own.
 */
#include "engine/prefs/pref_rules.h"

#include <cmath>

namespace engine {

namespace {

// Decodes the code point at `i` of valid UTF-8 and moves past it.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto b = static_cast<unsigned char>(text[i]);
  // The lead byte alone gives the length, and each following byte adds six bits: C3 A9 gives (0x03
  // << 6) | 0x29 = 0xE9.
  const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  char32_t point = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  i += length;
  return point;
}

bool is_control(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t lowest;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      length = 2, lowest = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3, lowest = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4, lowest = 0x10000;
    } else {
      return i;
    }
    // A sequence cut off by the end of the text is refused here, before the loop and the decoder
    // read its later bytes.
    if (i + length > text.size()) return i;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
    std::size_t at = i;
    const char32_t point = next_code_point(text, at);
    // The lead byte ranges cannot catch everything: E0 80 80 decodes to 0, below the 0x800 that
    // three bytes require, and ED A0 80 decodes to the surrogate 0xD800.
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return i;
    i = at;
  }
  return std::nullopt;
}

Status check_pref_key(std::string_view key) {
  if (key.empty()) return failure("the key is empty");
  if (key.size() > PrefLimits::kKeyBytes)
    return failure("the key is " + std::to_string(key.size()) + " bytes long (at most " +
                   std::to_string(PrefLimits::kKeyBytes) + ")");
  if (auto at = first_invalid_utf8(key)) return failure("the key is not UTF-8 (at byte " + std::to_string(*at) + ")");
  for (std::size_t i = 0; i < key.size();)
    if (is_control(next_code_point(key, i))) return failure("the key holds a control character");
  return {};
}

// An int matches neither branch and passes, since its whole range is allowed.
Status check_pref_value(const PrefValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    if (!std::isfinite(*f)) return failure(std::string("the float is ") + (std::isnan(*f) ? "not a number" : "infinite"));
    return {};
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    if (text->size() > PrefLimits::kTextBytes)
      return failure("the text is " + std::to_string(text->size()) + " bytes long (at most " +
                     std::to_string(PrefLimits::kTextBytes) + ")");
    if (auto at = first_invalid_utf8(*text)) return failure("the text is not UTF-8 (at byte " + std::to_string(*at) + ")");
  }
  return {};
}

}  // namespace engine
