#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace harness {

// What a data folder holds after the game was stopped, as the next launch sees it.
struct SavedFolder {
  std::string integrity;       // SQLite's integrity_check answer: "ok" for a sound file
  bool moved_aside = false;    // a prefs.db.corrupt-* file exists, or opening moved one aside
  std::uint64_t digest = 0;    // of the store the game loads from it
  std::int64_t frame = 0;      // the harness's frame counter in it
  std::size_t keys = 0;
};

// Checks the file first with SQLite directly, then opens it as the game does.
SavedFolder inspect_saved_folder(const std::filesystem::path& data, const char* frame_key);

}  // namespace harness
