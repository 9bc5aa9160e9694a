#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// --data-dir, else $XDG_DATA_HOME/gymtap, else ~/.local/share/gymtap.
std::filesystem::path default_data_folder();

// assets/ beside the executable, in the source tree it was built from, or
// where it is installed; nothing when none of them holds scenes.
std::optional<std::filesystem::path> find_assets_folder(const std::filesystem::path& executable);

}  // namespace engine
