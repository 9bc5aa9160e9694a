#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"
#include "engine/prefs/pref_rows.h"

namespace engine {

// "file:" address of a path for SQLITE_OPEN_URI, every byte but the plainest
// escaped; `query` is appended as it is ("?immutable=1").
std::string sqlite_file_uri(const std::filesystem::path& file, const char* query);

// Reads a save this run cannot open for writing (a read-only folder, a full
// disk, a file another program holds locked) without writing anything
// beside it: a file with no write-ahead log is read as it lies; one with a
// log is copied, log and all, into a private temporary folder and read
// there, so committed progress in the log is not missed.
// The check is the full integrity check for a file of everyday size (see
// prefs_integrity.h), and a save with no prefs table is an error.
// `with_log` false reads the file as it lies, its log left out (a log that
// is not this save's, see prefs_wal_check.h).
Result<RowsRead> read_save_read_only(const std::filesystem::path& file, bool with_log = true);

// Reads a save that a running game has open, through SQLite's shared index
// of its log (which that game keeps), in one read transaction: a consistent
// snapshot, and nothing is written or created beside it.
Result<RowsRead> read_live_save(const std::filesystem::path& file);

}  // namespace engine
