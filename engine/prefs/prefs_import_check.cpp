/*
 * Turns the text of a saved game into rows, or fails with a message at the first check that does
 * not pass. The raw text is scanned for size, nesting and NUL bytes before the JSON parser sees
 * it; a parser callback notes repeated member names, which the finished tree no longer shows. Then
 * come the top-level fields, and last each entry, whose value check_value converts by its declared
 * kind. Rows are returned only when every entry has passed, so a caller never gets part of a file.
 */
#include "engine/prefs/prefs_import_check.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "engine/prefs/pref_rules.h"
#include "engine/prefs/prefs_export.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Depth of brackets outside strings, so that the parser never recurses deeper.
bool nested_deeper_than(std::string_view text, int limit) {
  // Brackets are counted, not matched: "[}" passes here and is left for the parser to refuse. With
  // a limit of 2, "[[[" returns true at its third bracket.
  int depth = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      // An escaped character never ends the string: in "a\"[" the quote after the backslash is
      // skipped, so the bracket still counts as text.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

// Cutting at 40 bytes can split a UTF-8 character, and dump would throw on that by default; the
// replace handler puts a substitute character there instead.
std::string shown_key(const std::string& key) {
  std::string shown = Json(key.substr(0, 40)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return key.size() > 40 ? shown + "..." : shown;
}

Result<PrefValue> check_value(PrefKind kind, const Json& value) {
  switch (kind) {
    case PrefKind::Int:
      if (value.is_number_integer()) {
        // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer
        // accepts both sorts. They are compared apart because a huge unsigned value read as
        // int64_t could wrap: 18446744073709551615 would turn into -1 and pass the range test.
        const bool is_unsigned = value.is_number_unsigned();
        const int64_t v = is_unsigned ? 0 : value.get<int64_t>();
        if (!is_unsigned && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
          return PrefValue(std::in_place_type<int32_t>, static_cast<int32_t>(v));
        if (is_unsigned && value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
          return PrefValue(std::in_place_type<int32_t>, static_cast<int32_t>(value.get<uint64_t>()));
        return failure("the int " + value.dump() + " does not fit 32 bits");
      }
      return failure("an int needs a whole number, not " + std::string(value.type_name()) +
                     (value.is_number() ? " " + value.dump() : ""));
    case PrefKind::Float: {
      if (!value.is_number())
        return failure("a float needs a number, not " + std::string(value.type_name()));
      const double d = value.get<double>();
      // Halfway between FLT_MAX and the next power of two: anything below rounds to a finite float.
      static const double kFloatLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
      // The limit itself is refused, as that tie rounds up to infinity. 3.4028235e38 lies below it
      // and becomes FLT_MAX; 3.4028236e38 lies above it and fails. Whole numbers are accepted too:
      // 602 becomes 602.0.
      if (!std::isfinite(d) || std::fabs(d) >= kFloatLimit)
        return failure("the float " + value.dump() + " is out of range");
      return PrefValue(std::in_place_type<float>, static_cast<float>(d));
    }
    case PrefKind::Text: {
      if (!value.is_string())
        return failure("a text needs a string, not " + std::string(value.type_name()));
      PrefValue text(std::in_place_type<std::string>, value.get_ref<const std::string&>());
      if (Status fits = check_pref_value(text); !fits) return failure(fits.error());
      return text;
    }
  }
  return failure("unknown kind");
}

}  // namespace

Result<PrefRows> check_import_file(std::string_view text) {
  if (text.size() > ImportLimits::kFileBytes)
    return failure("the file is " + std::to_string(text.size()) + " bytes long (at most " +
                std::to_string(ImportLimits::kFileBytes) + ")");
  if (nested_deeper_than(text, ImportLimits::kDepth))
    return failure("the file nests deeper than " + std::to_string(ImportLimits::kDepth) + " levels");
  // The parser would stop at a NUL and ignore the rest; nothing of ours writes one.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    return failure("not JSON: a NUL byte at byte " + std::to_string(nul));
  // The parser keeps the last of two members of the same name; a file
  // holding two "prefs" must not import the second and wipe the save.
  std::vector<std::unordered_set<std::string>> members;
  std::string twice;
  // One set of names per open object, innermost last: a name used in both an outer and an inner
  // object is no repeat, while {"a": 1, "a": 2} is. Only the first repeat is kept for the message.
  // Returning true keeps every parsed value in the tree.
  const Json::parser_callback_t note_members = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) members.emplace_back();
    else if (event == Json::parse_event_t::object_end && !members.empty()) members.pop_back();
    else if (event == Json::parse_event_t::key && !members.empty() && !members.back().insert(parsed.get<std::string>()).second &&
             twice.empty())
      twice = parsed.get<std::string>();
    return true;
  };
  Json root;
  try {
    // Strict: anything but white space after the value is an error.
    root = Json::parse(text.begin(), text.end(), note_members);
  } catch (const Json::exception& e) {  // a syntax error, or a number beyond a double (406)
    return failure(std::string("not JSON: ") + e.what());
  }
  if (!twice.empty()) return failure("the member " + shown_key(twice) + " appears twice in one object");
  if (!root.is_object()) return failure("the file is not a JSON object");
  for (const auto& [name, _] : root.items())
    if (name != "format" && name != "version" && name != "prefs") return failure("unknown field " + shown_key(name));
  // The contains test must come first: root is not const, so indexing a missing name would add a
  // null member.
  if (!root.contains("format") || root["format"] != kSaveFileFormat)
    return failure(std::string("not a saved game: \"format\" must be \"") + kSaveFileFormat + "\"");
  // The integer test is needed because the library compares 1.0 and 1 as equal; a version written
  // as 1.0 is refused.
  if (!root.contains("version") || !root["version"].is_number_integer() || root["version"] != kSaveFileVersion)
    return failure("unknown version: \"version\" must be " + std::to_string(kSaveFileVersion));
  if (!root.contains("prefs") || !root["prefs"].is_array()) return failure("\"prefs\" must be a list");
  const Json& prefs = root["prefs"];
  if (prefs.size() > ImportLimits::kKeys)
    return failure("\"prefs\" holds " + std::to_string(prefs.size()) + " keys (at most " + std::to_string(ImportLimits::kKeys) + ")");

  PrefRows rows;
  rows.reserve(prefs.size());
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < prefs.size(); ++i) {
    const Json& entry = prefs[i];
    std::string place = "prefs[" + std::to_string(i) + "]";
    if (!entry.is_object()) return failure(place + ": an entry must be an object with key, kind and value");
    for (const auto& [name, _] : entry.items())
      if (name != "key" && name != "kind" && name != "value") return failure(place + ": unknown field " + shown_key(name));
    // Indexing a const object with a missing name is undefined in this library, so each field is
    // looked up only after contains has found it.
    if (!entry.contains("key") || !entry["key"].is_string()) return failure(place + ": \"key\" must be a string");
    const auto& key = entry["key"].get_ref<const std::string&>();
    // From here on messages also name the key, as in prefs[0] ("Money"), since it is now known to
    // be a string.
    place += " (" + shown_key(key) + ")";
    if (Status fits = check_pref_key(key); !fits) return failure(place + ": " + fits.error());
    // The parser callback cannot catch this: two entries with the same key are separate objects,
    // each with its own single "key" member.
    if (!seen.insert(key).second) return failure(place + ": the key appears twice");
    if (!entry.contains("kind") || !entry["kind"].is_string()) return failure(place + ": \"kind\" must be a string");
    const std::optional<PrefKind> kind = parse_pref_kind(entry["kind"].get_ref<const std::string&>());
    if (!kind) return failure(place + ": unknown kind " + shown_key(entry["kind"].get<std::string>()) + " (int, float or text)");
    if (!entry.contains("value")) return failure(place + ": no \"value\"");
    Result<PrefValue> value = check_value(*kind, entry["value"]);
    if (!value) return failure(place + ": " + value.error());
    // Rows keep the order of the file; nothing here requires or restores sorting by key.
    rows.push_back(PrefRow{key, std::move(*value)});
  }
  return rows;
}

}  // namespace engine
