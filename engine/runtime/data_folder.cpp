/*
 * Picks the data folder from the environment, and finds the assets by probing candidate folders in
 * order for scenes/scenes.json.
 */
#include "engine/runtime/data_folder.h"

#include <cstdlib>
#include <vector>

namespace engine {

std::filesystem::path default_data_folder() {
  // A relative XDG_DATA_HOME is passed over, as if unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::filesystem::path(xdg) / "gymtap";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "gymtap";
  return std::filesystem::current_path() / "gymtap-data";
}

std::optional<std::filesystem::path> find_assets_folder(const std::filesystem::path& executable) {
  std::vector<std::filesystem::path> candidates;
  std::error_code ec;
  const auto exe = std::filesystem::weakly_canonical(executable, ec);
  // An executable path that cannot be resolved costs only these two candidates. For /usr/bin/game
  // they are /usr/bin/assets and /usr/share/gymtap/assets.
  if (!ec) {
    candidates.push_back(exe.parent_path() / "assets");
    candidates.push_back(exe.parent_path().parent_path() / "share" / "gymtap" / "assets");
  }
#ifdef GYMTAP_SOURCE_ASSETS
  candidates.emplace_back(GYMTAP_SOURCE_ASSETS);
#endif
#ifdef GYMTAP_INSTALL_ASSETS
  candidates.emplace_back(GYMTAP_INSTALL_ASSETS);
#endif
  for (const auto& c : candidates)
    if (std::filesystem::exists(c / "scenes" / "scenes.json", ec)) return c;
  return std::nullopt;
}

}  // namespace engine
