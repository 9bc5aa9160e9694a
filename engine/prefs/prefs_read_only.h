#pragma once

#include <filesystem>
#include <string>

#include "engine/prefs/pref_rows.h"

namespace engine {

struct ReadOnlyRead {
  bool ok = false;
  RowsRead read;      // when ok
  std::string error;  // when not ok
};

// Reads a save this run cannot open for writing (a read-only folder, a full
// disk, a file another program holds locked) without writing anything
// beside it: a file with no write-ahead log is read as it lies; one with a
// log is copied, log and all, into a private temporary folder and read
// there, so committed progress in the log is not missed.
ReadOnlyRead read_save_read_only(const std::filesystem::path& file);

}  // namespace engine
