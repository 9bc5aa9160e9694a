#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Typed reads from a JSON object that report every problem as
// "file: json.path: reason" (the same form as content errors) and go on, so one pass lists all mistakes.
class JsonFields final {
 public:
  JsonFields(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

  void error(std::string_view path, std::string_view reason);
  bool failed() const { return errors_.size() > first_error_; }

  // The object at `path`, or null (and an error) when `value` is not an object.
  const nlohmann::json* object(const nlohmann::json& value, std::string_view path);
  // Reports keys of `object` that are not in `known` (a misspelt key would otherwise be ignored).
  void known_keys(const nlohmann::json& object, std::string_view path,
                  std::initializer_list<std::string_view> known);
  // The member `key`, or null (and an error) when it is missing.
  const nlohmann::json* member(const nlohmann::json& object, std::string_view path, std::string_view key);

  void read(const nlohmann::json& object, std::string_view path, std::string_view key, std::string& out);
  void read(const nlohmann::json& object, std::string_view path, std::string_view key, bool& out);
  // A number within [min, max].
  void read(const nlohmann::json& object, std::string_view path, std::string_view key, double& out,
            double min, double max);

  static std::string join(std::string_view path, std::string_view key);
  static std::string index(std::string_view path, std::size_t i);
  static const char* kind(const nlohmann::json& value);

 private:
  std::string file_;
  std::vector<std::string>& errors_;
  std::size_t first_error_ = errors_.size();
};

}  // namespace engine
