#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/prefs/pref_rows.h"

namespace engine {

// The last few good copies of the save, beside it: "prefs.db.backup-1" is
// the newest, then -2 and -3. A copy is made with SQLite's online backup from
// the open connection (a consistent snapshot, whatever is being written),
// under a temporary name, and only renamed in once it is whole, so a run
// killed while backing up never costs an older copy.

// Why a copy failed, and whether the disk or the folder refused the write
// (rather than the file being unreadable).
struct CopyFault {
  std::string reason;
  bool machine_fault = false;
};

class PrefsBackups final {
 public:
  static constexpr int kKept = 3;

  explicit PrefsBackups(std::filesystem::path save_file) : save_file_(std::move(save_file)) {}

  // Copies the database open on `db` into a new newest backup.
  Status make(sqlite3* db) const;
  // The backups that exist, newest first.
  std::vector<std::filesystem::path> existing() const;
  std::filesystem::path path(int n) const;

  // A backup is worth restoring only when it holds a real game: it opens, has
  // the prefs table, passes the full integrity check and has at least one
  // good row; its rows then, otherwise why it is passed over. A zero-byte
  // copy (what a power cut can leave of one never synced) or an empty
  // database is passed over for the next.
  static Result<PrefRows> check(const std::filesystem::path& backup);
  // Copies the database file `from` into a new file `to` through SQLite (so
  // through whichever file system SQLite writes with).
  static Result<void, CopyFault> copy_database(const std::filesystem::path& from, const std::filesystem::path& to);

 private:
  std::filesystem::path save_file_;
};

}  // namespace engine
