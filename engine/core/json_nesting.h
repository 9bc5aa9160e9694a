#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Our readers walk JSON trees recursively (and so do copies of the parsed
// tree), so a hostile file nested a hundred thousand deep would overflow the
// stack. Real content nests about 20 levels.
inline constexpr std::size_t kJsonMaxDepth = 64;

struct JsonNestingError {
  std::string path;    // where the nesting goes too deep ("objects[0].children[0]...children[0]")
  std::string reason;  // "nested deeper than 64 levels"
};

// Scans `text` without building a tree. Nothing when it nests no deeper than
// `max_depth`, or when it is not valid JSON (the real parse reports that).
std::optional<JsonNestingError> find_excess_nesting(std::string_view text, std::size_t max_depth = kJsonMaxDepth);

}  // namespace engine
