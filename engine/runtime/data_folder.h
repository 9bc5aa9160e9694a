#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// --data-dir, else $XDG_DATA_HOME/gymtap, else ~/.local/share/gymtap.
std::filesystem::path default_data_folder();

// The running program's own file, symlinks resolved (/proc/self/exe), so a
// program started by name through PATH or through a link still knows where it
// is installed; `argv0` resolved against the current folder only when the
// system cannot say.
std::filesystem::path executable_path(const char* argv0);

// Where the content may be, in order: where it is installed beside the
// program (PREFIX/bin/gymtap -> PREFIX/share/gymtap/assets), then assets/
// beside it, then, for a program inside its build tree only, the source tree
// it was built from.
std::vector<std::filesystem::path> asset_folder_candidates(const std::filesystem::path& executable,
                                                           const std::filesystem::path& build_tree,
                                                           const std::filesystem::path& source_assets);

// The first candidate that holds the scenes, for this build; nothing if none does.
std::optional<std::filesystem::path> find_assets_folder(const std::filesystem::path& executable);

}  // namespace engine
