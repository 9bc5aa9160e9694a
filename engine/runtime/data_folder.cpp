/*
 * Works out where the program keeps its data and where it finds its content, from the environment,
 * the executable's own path and two paths that may be compiled in. The asset search builds an
 * ordered list of candidates, then takes the first that holds the scene list. Nothing here creates
 * a folder.
 */
#include "engine/runtime/data_folder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path default_data_folder() {
  // A relative or empty value is passed over, since it would tie the data to whichever folder the
  // program was started from.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::filesystem::path(xdg) / "gymtap";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "gymtap";
  return std::filesystem::current_path() / "gymtap-data";
}

std::filesystem::path executable_path(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && self.is_absolute()) return self;
  auto guess = std::filesystem::weakly_canonical(argv0 != nullptr ? argv0 : "", ec);
  return ec ? std::filesystem::path(argv0 != nullptr ? argv0 : "") : guess;
}

namespace {
// Compares whole path components, not characters: /a/build2/app is not inside /a/build, though the
// strings share a prefix.
bool inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  auto f = file.begin();
  for (auto part = folder.begin(); part != folder.end(); ++part, ++f) {
    if (part->empty()) continue;  // a trailing slash
    if (f == file.end() || *f != *part) return false;
  }
  return true;
}
}  // namespace

std::vector<std::filesystem::path> asset_folder_candidates(const std::filesystem::path& executable,
                                                           const std::filesystem::path& build_tree,
                                                           const std::filesystem::path& source_assets) {
  std::error_code ec;
  auto exe = std::filesystem::weakly_canonical(executable, ec);
  if (ec) exe = executable;
  const auto dir = exe.parent_path();
  std::vector<std::filesystem::path> candidates{dir.parent_path() / "share" / "gymtap" / "assets", dir / "assets"};
  // Resolved the same way as the executable, so a build tree reached through a symlink still
  // matches in inside().
  auto tree = std::filesystem::weakly_canonical(build_tree, ec);
  if (ec) tree = build_tree;
  if (!source_assets.empty() && inside(exe, tree)) candidates.push_back(source_assets);
  return candidates;
}

std::optional<std::filesystem::path> find_assets_folder(const std::filesystem::path& executable) {
#if defined(GYMTAP_BUILD_TREE) && defined(GYMTAP_SOURCE_ASSETS)
  const std::filesystem::path build_tree = GYMTAP_BUILD_TREE, source_assets = GYMTAP_SOURCE_ASSETS;
#else
  const std::filesystem::path build_tree, source_assets;
#endif
  std::error_code ec;
  // With the error code given, a candidate that cannot be examined counts as absent and the search
  // goes on instead of throwing.
  for (const auto& c : asset_folder_candidates(executable, build_tree, source_assets))
    if (std::filesystem::exists(c / "scenes" / "scenes.json", ec)) return c;
  return std::nullopt;
}

}  // namespace engine
