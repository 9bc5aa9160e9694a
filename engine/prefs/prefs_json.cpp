/*
 * Prints preference values as JSON text, both for the one-object dump here and for other writers
 * that append to their own string. Texts go through the JSON library, while floats are laid out by
 * hand from the digits std::to_chars gives.
 */
#include "engine/prefs/prefs_json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

void append_text(std::string& out, std::string_view text) {
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// The JSON library's own printer widens to double or is not always shortest.
void append_json_float(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const std::string_view scientific(text, static_cast<std::size_t>(end - text));  // -d.ddde+XX
  const std::size_t e = scientific.find('e');
  int exponent = 0;
  // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
  std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(), exponent);
  if (exponent < -5 || exponent > 16) {
    out += scientific;
    return;
  }
  std::string digits;
  // Keeps the digits alone: 6.025e+02 gives "6025" with exponent 2, which the code below prints as
  // 602.5.
  for (char c : scientific.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  // signbit also catches negative zero, which prints as -0.0.
  if (std::signbit(value)) out += '-';
  if (exponent < 0) {
    out += "0.";
    // For 5e-02 the exponent -2 asks for one zero after the point, giving 0.05.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return;
  }
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  // 1e+02 has one digit but needs three before the point, so it is padded to "100" and ends as
  // 100.0.
  if (digits.size() < whole) digits.append(whole - digits.size(), '0');
  out.append(digits, 0, whole);
  out += '.';
  out += digits.size() > whole ? digits.substr(whole) : "0";
}

void append_json_text(std::string& out, std::string_view text) { append_text(out, text); }

std::string prefs_to_json(const PreferenceStore& store) {
  std::string out = "{";
  bool first = true;
  for (const PreferenceStore::Entry& entry : store.entries()) {
    if (!first) out += ',';
    first = false;
    append_text(out, entry.key);
    out += ':';
    if (const int32_t* i = std::get_if<int32_t>(&entry.value))
      out += std::to_string(*i);
    else if (const float* f = std::get_if<float>(&entry.value))
      append_json_float(out, *f);
    else
      append_text(out, std::get<std::string>(entry.value));
  }
  out += '}';
  return out;
}

}  // namespace engine
