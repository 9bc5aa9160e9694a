#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/data/content_errors.h"

namespace engine {

// Reads typed values out of one JSON file, reporting every problem with the
// file name and the JSON path of the value ("objects[2].image.tint").
class JsonReader final {
 public:
  JsonReader(std::string file, ContentErrors& errors) : file_(std::move(file)), errors_(errors) {}

  const std::string& file() const { return file_; }
  void error(const std::string& path, const std::string& reason) const { errors_.add(file_, path, reason); }

  // Each returns nothing (after reporting) when the value has the wrong type.
  std::optional<std::string> text(const nlohmann::json& value, const std::string& path) const;
  std::optional<float> number(const nlohmann::json& value, const std::string& path) const;
  std::optional<int> integer(const nlohmann::json& value, const std::string& path) const;
  std::optional<bool> flag(const nlohmann::json& value, const std::string& path) const;
  // [x, y] or [x, y, z]; missing z is `z_default`.
  std::optional<Vec3> vec3(const nlohmann::json& value, const std::string& path, float z_default) const;
  std::optional<Vec2> vec2(const nlohmann::json& value, const std::string& path) const;
  // "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
  std::optional<Color> color(const nlohmann::json& value, const std::string& path) const;

  // Reports members of `object` that are not in `known`: a typo in content
  // must not be silently ignored.
  void check_keys(const nlohmann::json& object, const std::string& path, std::initializer_list<const char*> known) const;

 private:
  std::string file_;
  ContentErrors& errors_;
};

std::string member_path(const std::string& path, const std::string& key);
std::string index_path(const std::string& path, std::size_t index);

// Parses the text of a JSON file; reports a syntax error or nesting too deep
// for our readers (checked before any tree is built).
std::optional<nlohmann::json> parse_json_text(const std::string& file, const std::string& text, ContentErrors& errors);
// Reads a whole file; reports one that cannot be opened.
std::optional<std::string> read_text_file(const std::string& file, ContentErrors& errors);
// Reads and parses a JSON file; reports a missing file or a syntax error.
std::optional<nlohmann::json> read_json_file(const std::string& file, ContentErrors& errors);

}  // namespace engine
