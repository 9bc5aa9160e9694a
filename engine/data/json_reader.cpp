/*
 * Turns JSON text into checked C++ values. The text is tested for nesting depth and parsed into a
 * tree; the typed readers then take one value of that tree at a time, together with the JSON path
 * that leads to it. A failed read adds its message to the shared ContentErrors and returns
 * nothing, so callers can skip the value without reporting it again. Vectors and colour arrays
 * hand their elements to number(), with the element's index added to the path.
 */
#include "engine/data/json_reader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/json_nesting.h"

namespace engine {

// At the top of a file the path is empty and the key stands alone, without a leading dot:
// "objects", then index 2 gives "objects[2]", then "image" gives "objects[2].image".
std::string member_path(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string index_path(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

std::optional<std::string> JsonReader::text(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_string()) {
    error(path, "expected text, found " + std::string(value.type_name()));
    return std::nullopt;
  }
  return value.get<std::string>();
}

std::optional<float> JsonReader::number(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_number()) {
    error(path, "expected a number, found " + std::string(value.type_name()));
    return std::nullopt;
  }
  const double d = value.get<double>();
  // The range is tested while the value is still a double, because converting one beyond float's
  // range is undefined: 1e39 parses well but is refused here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    error(path, "number out of range");
    return std::nullopt;
  }
  return static_cast<float>(d);
}

std::optional<int> JsonReader::integer(const nlohmann::json& value, const std::string& path) const {
  // The test is on how the number was parsed, so 2.0 counts as a floating-point value and is
  // refused, though it has no fraction.
  if (!value.is_number_integer()) {
    error(path, "expected a whole number, found " + std::string(value.type_name()));
    return std::nullopt;
  }
  const auto v = value.get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    error(path, "whole number out of range");
    return std::nullopt;
  }
  return static_cast<int>(v);
}

std::optional<bool> JsonReader::flag(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_boolean()) {
    error(path, "expected true or false, found " + std::string(value.type_name()));
    return std::nullopt;
  }
  return value.get<bool>();
}

std::optional<Vec3> JsonReader::vec3(const nlohmann::json& value, const std::string& path, float z_default) const {
  if (!value.is_array() || value.size() < 2 || value.size() > 3) {
    error(path, "expected [x, y] or [x, y, z]");
    return std::nullopt;
  }
  // z starts at the default and the loop overwrites only the parts that are given: [3, 4] with
  // z_default 1 gives (3, 4, 1).
  Vec3 v{0, 0, z_default};
  float* parts[3] = {&v.x, &v.y, &v.z};
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto n = number(value[i], index_path(path, i));
    if (!n) return std::nullopt;
    *parts[i] = *n;
  }
  return v;
}

std::optional<Vec2> JsonReader::vec2(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_array() || value.size() != 2) {
    error(path, "expected [width, height]");
    return std::nullopt;
  }
  // Both are read before either is tested, so two bad numbers are both reported in one run.
  auto x = number(value[0], index_path(path, 0));
  auto y = number(value[1], index_path(path, 1));
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

namespace {
// Needs at + 1 to be inside `s`; color() ensures it by testing the length first. Each digit
// multiplies the total by 16: "f8" gives 15 * 16 + 8 = 248.
std::optional<int> hex_byte(const std::string& s, std::size_t at) {
  int v = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    const char c = s[i];
    v *= 16;
    if (c >= '0' && c <= '9') v += c - '0';
    else if (c >= 'a' && c <= 'f') v += c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v += c - 'A' + 10;
    else return std::nullopt;
  }
  return v;
}
}  // namespace

std::optional<Color> JsonReader::color(const nlohmann::json& value, const std::string& path) const {
  if (value.is_string()) {
    const std::string s = value.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float channels[4] = {1, 1, 1, 1};
      bool ok = true;
      // Pairs start at 1, 3, 5 and, in the long form, 7; a length of 7 stops after three and
      // leaves alpha at 1. "#ff8000" gives 1, 128/255 (about 0.5), 0 and 1.
      for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        auto byte = hex_byte(s, 1 + i * 2);
        if (!byte) ok = false;
        else channels[i] = static_cast<float>(*byte) / 255.0f;
      }
      if (ok) return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    error(path, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
    return std::nullopt;
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
      auto n = number(value[i], index_path(path, i));
      if (!n) return std::nullopt;
      if (*n < 0 || *n > 1) {
        error(index_path(path, i), "colour channels are 0..1");
        return std::nullopt;
      }
      channels[i] = *n;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  error(path, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
  return std::nullopt;
}

// Needs a JSON object: in nlohmann, key() throws on an iterator over another kind of value, so
// callers test is_object() first.
void JsonReader::check_keys(const nlohmann::json& object, const std::string& path,
                            std::initializer_list<const char*> known) const {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) error(member_path(path, it.key()), "unknown member");
  }
}

std::optional<nlohmann::json> parse_json_text(const std::string& file, const std::string& text, ContentErrors& errors) {
  if (auto too_deep = find_excess_nesting(text)) {
    errors.add(file, too_deep->path, too_deep->reason);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors, and numbers beyond a double ("1e400"), which nlohmann reports as out of range.
    errors.add(file, "", std::string("not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

std::optional<std::string> read_text_file(const std::string& file, ContentErrors& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.add(file, "", "cannot open the file");
    return std::nullopt;
  }
  std::stringstream buffer;
  // An empty file inserts nothing, which marks only `buffer` as failed; str() still gives "",
  // returned as a success and left for the parse to report.
  buffer << in.rdbuf();
  return buffer.str();
}

std::optional<nlohmann::json> read_json_file(const std::string& file, ContentErrors& errors) {
  auto text = read_text_file(file, errors);
  if (!text) return std::nullopt;
  return parse_json_text(file, *text, errors);
}

}  // namespace engine
