#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// The command line every harness shares: `--long` (or GYMTAP_HARNESS_LONG=1
// in the environment) picks the long form, `--NAME VALUE` sets one number.
class HarnessArgs final {
 public:
  // `known`: the NAMEs this harness takes; any other is a problem().
  HarnessArgs(int argc, char** argv, std::initializer_list<std::string_view> known);

  bool long_form() const { return long_form_; }
  // The value given as --NAME, else the short or long default.
  std::int64_t number(std::string_view name, std::int64_t short_default, std::int64_t long_default) const;
  std::optional<std::string> text(std::string_view name) const;
  // What was not understood, for the usage line; empty when all was.
  const std::string& problem() const { return problem_; }

 private:
  bool long_form_ = false;
  std::vector<std::pair<std::string, std::string>> values_;
  std::string problem_;
};

}  // namespace harness
