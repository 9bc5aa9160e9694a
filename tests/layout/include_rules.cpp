#include "tests/layout/include_rules.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

namespace layout {

namespace {

// Includes no file under `from` may make.
struct Forbidden {
  // Both are path prefixes and end in a slash, so "game/" doesn't match a folder such as
  // "gamepad/".
  const char* from;
  const char* never;
  const char* rule;
};
constexpr Forbidden kForbidden[] = {
    {"engine/", "game/", "the engine never includes the game"},
    {"game/", "engine/window/", "the game never includes the window front end"},
    {"game/", "engine/render/", "the game never includes the drawing"},
    {"game/", "engine/audio/", "the game never includes the audio outputs"},
    {"game/", "engine/headless/", "the game never includes the script runner"},
    {"game/", "engine/web/", "the game never includes the browser front end"},
};

// The engine's floors, from the bottom up: a folder of engine/ may include the
// folders of the floors below its own, never a neighbour on its own floor.
// A folder inside another (render/overlays) has a floor of its own.
constexpr const char* kEngineFloors[] = {
    "core",
    "config data prefs",
    "runtime audio ads services",
    "render",
    "render/overlays",  // what the simulated adverts and services show, through render's overlay painter
    "window headless",
    "web",  // the browser front end builds on the window's
};

// The game's one-way stack: each folder of game/ and the game folders it may
// include besides its own. Files directly in game/ sit on top of everything.
struct GameLayer {
  const char* folder;
  const char* may_include;  // space-separated
};
constexpr GameLayer kGameStack[] = {
    {"state", ""},
    {"audio", "state"},
    {"stations", "state audio"},
    {"gym", "state audio stations"},
    {"shop", "state audio stations gym"},
    {"home", "state audio stations gym"},
    {"ads", "state audio stations gym"},
};

constexpr const char* kSourceFolders[] = {"engine", "game"};
constexpr const char* kSourceExtensions[] = {".h", ".hpp", ".cpp", ".cc"};

// substr clamps the length, so a text shorter than the prefix compares unequal instead of failing.
bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::vector<std::string> words_of(const char* text) {
  std::istringstream words(text);
  std::vector<std::string> found;
  for (std::string word; words >> word;) found.push_back(word);
  return found;
}

// ("game/", "game/stations/station.h") -> "stations"; "" for a file directly in the tree.
std::string folder_in(std::string_view tree, const std::string& path) {
  const std::string rest = path.substr(tree.size());
  const auto slash = rest.find('/');
  return slash == std::string::npos ? "" : rest.substr(0, slash);
}

std::string game_folder(const std::string& path) { return folder_in("game/", path); }

// The floor of a folder of engine/, counted from the bottom; none for a folder without a row.
std::optional<std::size_t> engine_floor(const std::string& folder) {
  for (std::size_t floor = 0; floor < std::size(kEngineFloors); ++floor) {
    const auto folders = words_of(kEngineFloors[floor]);
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) return floor;
  }
  return std::nullopt;
}

// ("engine/render/overlays/x.h") -> "render/overlays", a folder with a row of
// its own; ("engine/render/x.h") -> "render".
std::string engine_folder(const std::string& path) {
  for (const char* floor : kEngineFloors)
    for (const std::string& folder : words_of(floor))
      if (folder.find('/') != std::string::npos && starts_with(path, "engine/" + folder + "/")) return folder;
  return folder_in("engine/", path);
}

// The rule an include from one folder of engine/ to another breaks; "" when none.
std::string broken_engine_rule(const std::string& file, const std::string& target) {
  const std::string from = engine_folder(file);
  const std::string to = engine_folder(target);
  if (from == to) return "";
  if (from.empty()) return "the files directly in engine/ have no floor: put them in a folder of the table";
  const auto from_floor = engine_floor(from);
  if (!from_floor) return "engine/" + from + "/ has no place in the engine's floors (add it to the table)";
  if (to.empty()) return "the files directly in engine/ have no floor: put them in a folder of the table";
  const auto to_floor = engine_floor(to);
  if (!to_floor) return "engine/" + to + "/ has no place in the engine's floors (add it to the table)";
  if (*to_floor == *from_floor)
    return "engine/" + from + "/ and engine/" + to + "/ are side by side on one floor: neither includes the other";
  if (*to_floor > *from_floor) return "engine/" + from + "/ sits below engine/" + to + "/: it never includes it";
  return "";
}

const GameLayer* layer_of(const std::string& folder) {
  for (const GameLayer& layer : kGameStack)
    if (folder == layer.folder) return &layer;
  return nullptr;
}

std::vector<std::string> allowed(const GameLayer& layer) { return words_of(layer.may_include); }

std::string describe_allowed(const GameLayer& layer) {
  const auto folders = allowed(layer);
  if (folders.empty()) return "nothing else of the game";
  std::string text = "only";
  // Joins with commas and a final "and": three folders give "only game/state/, game/audio/ and
  // game/stations/", two give "only game/state/ and game/audio/".
  for (std::size_t i = 0; i < folders.size(); ++i)
    text += std::string(i == 0 ? " " : i + 1 == folders.size() ? " and " : ", ") + "game/" + folders[i] + "/";
  return text;
}

// The rule `file` breaks by including `target` (both from the source root); "" when none.
std::string broken_rule(const std::string& file, const std::string& target) {
  for (const Forbidden& f : kForbidden)
    if (starts_with(file, f.from) && starts_with(target, f.never)) return f.rule;
  if (starts_with(file, "engine/") && starts_with(target, "engine/")) return broken_engine_rule(file, target);
  if (!starts_with(file, "game/") || !starts_with(target, "game/")) return "";
  const std::string from = game_folder(file);
  const std::string to = game_folder(target);
  if (from.empty() || from == to) return "";
  const GameLayer* layer = layer_of(from);
  if (layer == nullptr) return "game/" + from + "/ has no place in the game's stack (add it to the table)";
  if (to.empty()) return "the files directly in game/ sit on top: nothing in game/ includes them";
  const auto folders = allowed(*layer);
  if (std::find(folders.begin(), folders.end(), to) == folders.end())
    return "game/" + from + "/ may include " + describe_allowed(*layer);
  return "";
}

struct IncludeLine {
  char opener;  // '<' or '"'
  std::string written;
};

// `#include <x>` or `#include "x"`, blanks allowed around the '#'. Read by hand:
// std::regex trips a false "may be used uninitialized" in GCC 12's sanitizer builds.
std::optional<IncludeLine> include_of(const std::string& line) {
  // For "#  include <a.h>" `at` moves from the '#' to the 'i', then to the '<'. Text that merely
  // mentions an include fails at the first step, as its first non-blank character isn't '#'.
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  const std::string_view word = "include";
  if (at == std::string::npos || line.compare(at, word.size(), word) != 0) return std::nullopt;
  // "#include_next" ends here, because '_' is neither blank nor an opener.
  at = line.find_first_not_of(" \t", at + word.size());
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
  const char opener = line[at];
  const std::size_t end = line.find_first_of(">\"", at + 1);
  // Rejects a name with no closing mark and an empty one.
  if (end == std::string::npos || end == at + 1) return std::nullopt;
  return IncludeLine{opener, line.substr(at + 1, end - at - 1)};
}

}  // namespace

std::vector<IncludeViolation> check_includes(const std::string& file, const std::string& text) {
  std::vector<IncludeViolation> found;
  std::istringstream lines(text);
  std::string line;
  // Counting in the loop header keeps the number right for lines skipped with continue.
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::optional<IncludeLine> include = include_of(line);
    if (!include) continue;
    const std::string& written = include->written;
    if (written.find("..") != std::string::npos) {
      found.push_back({file, number, written, "includes are relative to the source root, never \"..\""});
      continue;
    }
    std::string target = written;
    // A quoted include outside the two trees would be found beside the file first.
    if (include->opener == '"' && !starts_with(written, "engine/") && !starts_with(written, "game/") &&
        written.find('/') == std::string::npos) {
      // "station.h" in "game/stations/station.cpp" becomes "game/stations/station.h", so it counts
      // as the file's own folder.
      const auto slash = file.rfind('/');
      target = slash == std::string::npos ? written : file.substr(0, slash + 1) + written;
    }
    if (std::string rule = broken_rule(file, target); !rule.empty()) found.push_back({file, number, written, rule});
  }
  return found;
}

std::vector<std::string> placed_folders() {
  std::vector<std::string> folders;
  for (const char* floor : kEngineFloors)
    for (const std::string& folder : words_of(floor)) folders.push_back("engine/" + folder);
  for (const GameLayer& layer : kGameStack) folders.push_back(std::string("game/") + layer.folder);
  return folders;
}

std::vector<std::string> check_tables(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> faults;
  const auto placed = placed_folders();
  for (const std::string& folder : placed) {
    if (!fs::is_directory(root / folder))
      faults.push_back(folder + "/: a row of the include rules names a folder that does not exist");
  }
  for (const char* tree : kSourceFolders) {
    std::error_code ec;
    std::vector<std::string> unplaced;
    for (const auto& entry : fs::directory_iterator(root / tree, ec)) {
      const std::string folder = std::string(tree) + "/" + entry.path().filename().string();
      if (entry.is_directory() && std::find(placed.begin(), placed.end(), folder) == placed.end())
        unplaced.push_back(folder + "/: a folder no row of the include rules places (add it to the table)");
    }
    std::sort(unplaced.begin(), unplaced.end());
    faults.insert(faults.end(), unplaced.begin(), unplaced.end());
  }
  return faults;
}

std::vector<IncludeViolation> check_tree(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const char* folder : kSourceFolders) {
    // With the error code, a root that lacks one of the folders gives an empty walk instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, ec)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && std::find(std::begin(kSourceExtensions), std::end(kSourceExtensions),
                                               extension) != std::end(kSourceExtensions))
        files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting makes the report the same on every run.
  std::sort(files.begin(), files.end());
  std::vector<IncludeViolation> found;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The rules compare prefixes such as "game/", so the path must be relative to the root and use
    // forward slashes.
    auto more = check_includes(path.lexically_relative(root).generic_string(), text.str());
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace layout
