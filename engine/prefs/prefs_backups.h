#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The last few good copies of the save, beside it: "prefs.db.backup-1" is
// the newest, then -2 and -3. A copy is made with SQLite's online backup from
// the open connection (a consistent snapshot, whatever is being written),
// under a temporary name, and only renamed in once it is whole, so a run
// killed while backing up never costs an older copy.
class PrefsBackups final {
 public:
  static constexpr int kKept = 3;

  explicit PrefsBackups(std::filesystem::path save_file) : save_file_(std::move(save_file)) {}

  // Copies the database open on `db` into a new newest backup; "" or the reason it failed.
  std::string make(sqlite3* db) const;
  // The backups that exist, newest first.
  std::vector<std::filesystem::path> existing() const;
  std::filesystem::path path(int n) const;

 private:
  std::filesystem::path save_file_;
};

}  // namespace engine
