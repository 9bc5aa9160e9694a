/*
 * Splits the command line once into name and value pairs, which text looks up and number parses on
 * demand. A word it can't place doesn't stop the parsing: the constructor goes on and problem_
 * keeps the latest complaint.
 */
#include "tests/harness/support/harness_args.h"

#include <cstdlib>
#include <stdexcept>

namespace harness {

HarnessArgs::HarnessArgs(int argc, char** argv, std::initializer_list<std::string_view> known) {
  if (const char* env = std::getenv("GYMTAP_HARNESS_LONG"); env != nullptr && std::string_view(env) == "1")
    long_form_ = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--long") {
      long_form_ = true;
    } else if (word.starts_with("--") && i + 1 < argc) {
      // The next word becomes the value whatever it looks like, so "--n --long" stores "--long"
      // and doesn't switch forms.
      const std::string_view name = word.substr(2);
      bool ok = false;
      for (std::string_view k : known) ok = ok || k == name;
      if (!ok) problem_ = "unknown option " + std::string(word);
      values_.emplace_back(std::string(name), argv[++i]);
    } else {
      problem_ = "unexpected argument " + std::string(word);
    }
  }
}

std::int64_t HarnessArgs::number(std::string_view name, std::int64_t short_default, std::int64_t long_default) const {
  const auto given = text(name);
  if (!given) return long_form_ ? long_default : short_default;
  char* end = nullptr;
  const long long value = std::strtoll(given->c_str(), &end, 10);
  // Turns down empty text, trailing characters as in "12x", and negative numbers.
  if (end == given->c_str() || *end != '\0' || value < 0)
    throw std::invalid_argument("--" + std::string(name) + " needs a whole number, not " + *given);
  return value;
}

std::optional<std::string> HarnessArgs::text(std::string_view name) const {
  // The first pair wins when a name was given twice.
  for (const auto& [key, value] : values_)
    if (key == name) return value;
  return std::nullopt;
}

}  // namespace harness
