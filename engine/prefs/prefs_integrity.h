#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace engine {

// SQLite's quick check reads every page but skips the indexes' agreement
// with their tables: a changed byte in the key index passes it, and the next
// write then makes a second row for that key. The full check sees that, at a
// cost that grows with the file (bench/prefs_integrity_bench.cpp: about a
// millisecond for a save of today's size), so it runs on every file up to
// this size and the quick check beyond it.
inline constexpr std::uintmax_t kFullIntegrityCheckBytes = 8u << 20;

// "" when the database on `db` passes the check; otherwise "damaged: ..."
// (what the check found) or SQLite's error, with `rc` set to the error code
// (SQLITE_OK for damage found).
std::string integrity_problem(sqlite3* db, bool full, int& rc);

// Whether a file of this size gets the full check.
inline bool wants_full_check(std::uintmax_t file_bytes) { return file_bytes <= kFullIntegrityCheckBytes; }

}  // namespace engine
