#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "engine/core/result.h"

namespace engine {

// SQLite's quick check reads every page but skips the indexes' agreement
// with their tables: a changed byte in the key index passes it, and the next
// write then makes a second row for that key. The full check sees that. It
// costs about 1.4 times the quick check (bench/prefs/prefs_integrity_bench.cpp,
// bench/RESULTS.md): 0.14 ms for a save of a hundred keys (12 kB; a played
// game is tens of kB), 24 ms at 1.1 MB, 0.3 s at 12 MB. So it runs on every
// file up to 1 MiB, where it adds at most a few milliseconds to a start, and
// the quick check beyond.
inline constexpr std::uintmax_t kFullIntegrityCheckBytes = 1u << 20;

// Why a database failed its check: "damaged: ..." (what the check found), or
// SQLite's error when the check itself could not run (then `sqlite_code`).
struct IntegrityFault {
  std::string problem;
  int sqlite_code = SQLITE_OK;
  bool damaged() const { return sqlite_code == SQLITE_OK; }
};

// Succeeds when the database on `db` passes the check.
Result<void, IntegrityFault> check_integrity(sqlite3* db, bool full);

// Whether a file of this size gets the full check.
inline bool wants_full_check(std::uintmax_t file_bytes) { return file_bytes <= kFullIntegrityCheckBytes; }

}  // namespace engine
