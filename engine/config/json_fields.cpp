/*
 * Checks JSON values one by one and adds a message to the caller's list for each problem instead
 * of throwing. Lookups return null, and reads leave the output as it was, when a member is missing
 * or has the wrong type, so a caller can go on to the next field and ask failed() once at the end.
 * Paths for the messages are built with join() and index() as the caller descends.
 */
#include "engine/config/json_fields.h"

#include <algorithm>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {

// 0.5, 60, -1: as a person would write them.
std::string plain(double number) {
  // A stream prints up to six significant digits and drops trailing zeros, so 60.0 gives 60 where
  // std::to_string would give 60.000000.
  std::ostringstream text;
  text << number;
  return text.str();
}

}  // namespace

void JsonFields::error(std::string_view path, std::string_view reason) {
  errors_.push_back(file_ + ": " + (path.empty() ? std::string("(top)") : std::string(path)) + ": " +
                    std::string(reason));
}

// A member at the top gets no leading dot: an empty path and "ads" give "ads", then "ads" and
// "units" give "ads.units".
std::string JsonFields::join(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string JsonFields::index(std::string_view path, std::size_t i) {
  return std::string(path) + "[" + std::to_string(i) + "]";
}

const char* JsonFields::kind(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "a number";
    default: return "an unsupported value";
  }
}

const json* JsonFields::object(const json& value, std::string_view path) {
  if (value.is_object()) return &value;
  error(path, std::string("expected an object, found ") + kind(value));
  return nullptr;
}

void JsonFields::known_keys(const json& object, std::string_view path,
                            std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) error(join(path, key), "unknown key");
  }
}

// A member holding null counts as found, and the typed read then refuses it. The pointer leads
// into object, so it lasts no longer than that does.
const json* JsonFields::member(const json& object, std::string_view path, std::string_view key) {
  auto it = object.find(key);
  if (it != object.end()) return &*it;
  error(join(path, key), "missing");
  return nullptr;
}

void JsonFields::read(const json& object, std::string_view path, std::string_view key, std::string& out) {
  const json* value = member(object, path, key);
  if (value == nullptr) return;
  if (!value->is_string()) {
    error(join(path, key), std::string("expected a string, found ") + kind(*value));
    return;
  }
  // An empty string is stored as well as reported, so a caller can test for empty and skip its own
  // checks.
  out = value->get<std::string>();
  if (out.empty()) error(join(path, key), "must not be empty");
}

void JsonFields::read(const json& object, std::string_view path, std::string_view key, bool& out) {
  const json* value = member(object, path, key);
  if (value == nullptr) return;
  if (!value->is_boolean()) {
    error(join(path, key), std::string("expected true or false, found ") + kind(*value));
    return;
  }
  out = value->get<bool>();
}

void JsonFields::read(const json& object, std::string_view path, std::string_view key, double& out,
                      double min, double max) {
  const json* value = member(object, path, key);
  if (value == nullptr) return;
  if (!value->is_number()) {
    error(join(path, key), std::string("expected a number, found ") + kind(*value));
    return;
  }
  const double number = value->get<double>();
  // Negated so that a NaN, for which both comparisons are false, is refused too.
  if (!(number >= min && number <= max)) {
    error(join(path, key), "expected a number from " + plain(min) + " to " + plain(max) + ", found " + plain(number));
    return;
  }
  out = number;
}

}  // namespace engine
