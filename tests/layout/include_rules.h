#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layout {

struct IncludeViolation {
  std::string file;     // relative to the source root
  int line = 0;
  std::string include;  // as written
  std::string rule;     // the rule it breaks
};

// The includes of one file (`file` relative to the source root) that break a rule.
std::vector<IncludeViolation> check_includes(const std::string& file, const std::string& text);
// Every source file under engine/ and game/ of the tree at `root`, in path order.
std::vector<IncludeViolation> check_tree(const std::filesystem::path& root);
// The tables against the tree at `root`, a line each: rows whose folder is gone
// (a folder still landing excepted) and folders of engine/ or game/ that no row places.
std::vector<std::string> check_tables(const std::filesystem::path& root);
// Every folder a row places ("engine/core", ..., "game/state", ...).
std::vector<std::string> placed_folders();

}  // namespace layout
