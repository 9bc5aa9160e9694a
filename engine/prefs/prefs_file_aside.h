#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace engine {

// Moves an unreadable database out of the way, keeping it for inspection:
// "prefs.db" becomes "prefs.db.corrupt-20261223T071500" (a counter is added
// if that name is taken), and its -wal, -shm and -journal companions follow
// it. A companion left behind could be replayed into the fresh file, so one
// that cannot be moved is deleted. Where the file went, or why it could not
// be moved.
Result<std::filesystem::path> move_file_aside(const std::filesystem::path& file);

// The same, but a regular file also stays under its own name (a second hard
// link), so that its replacement can be renamed over it in one step: a kill
// at any moment leaves either the old file or the new one in place, never
// none. Falls back to moving it where links cannot be made.
Result<std::filesystem::path> set_file_aside(const std::filesystem::path& file, bool keep_in_place);

// Local time as 20261223T071500.
std::string file_timestamp();

}  // namespace engine
