#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Problems found while loading content, each as "file: JSON path: reason".
// Loading goes on after an error so one run reports them all.
class ContentErrors final {
 public:
  void add(const std::string& file, const std::string& json_path, const std::string& reason) {
    errors_.push_back(file + ": " + (json_path.empty() ? "(top)" : json_path) + ": " + reason);
  }
  bool empty() const { return errors_.empty(); }
  const std::vector<std::string>& all() const { return errors_; }
  std::string joined() const {
    std::string text;
    for (const auto& e : errors_) text += e + "\n";
    return text;
  }

 private:
  std::vector<std::string> errors_;
};

class ContentLoadError : public std::runtime_error {
 public:
  explicit ContentLoadError(const ContentErrors& errors) : std::runtime_error(errors.joined()), errors_(errors.all()) {}
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace engine
