#include "engine/prefs/prefs_backups.h"

#include <system_error>

#include "engine/prefs/prefs_read_only.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

namespace fs = std::filesystem;

fs::path PrefsBackups::path(int n) const {
  fs::path result = save_file_;
  result += ".backup-" + std::to_string(n);
  return result;
}

std::vector<fs::path> PrefsBackups::existing() const {
  std::vector<fs::path> found;
  std::error_code ec;
  for (int n = 1; n <= kKept; ++n)
    if (fs::is_regular_file(path(n), ec)) found.push_back(path(n));
  return found;
}

Result<PrefRows> PrefsBackups::check(const fs::path& backup) {
  std::error_code ec;
  const auto size = fs::file_size(backup, ec);
  if (ec || size == 0) return failure(ec ? ec.message() : "it is empty");
  Result<RowsRead> read = read_save_read_only(backup);
  if (!read) return failure(read.error());
  if (read->rows.empty()) return failure(read->skipped.empty() ? "it holds no game" : "every row is damaged");
  return std::move(read->rows);
}

namespace {

// Writes the open database `source` whole into a new file at `to`. No journal
// and no fsync: a copy only counts once it is renamed in whole, and one lost to
// a power cut is passed over for the next (see PrefsDatabase); syncing made a
// backup a 20 ms stall in the frame. On failure `to` is gone.
Result<void, CopyFault> write_copy(sqlite3* source, const fs::path& to) {
  std::error_code ec;
  fs::remove(to, ec);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(to.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteConnection copy(raw);
  if (rc == SQLITE_OK) rc = sqlite3_exec(copy.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (backup == nullptr) {
      rc = sqlite3_errcode(copy.get());
    } else {
      rc = sqlite3_backup_step(backup, -1);
      const int finished = sqlite3_backup_finish(backup);
      if (rc == SQLITE_DONE) rc = finished;
    }
  }
  if (rc != SQLITE_OK) {
    CopyFault fault{describe_sqlite_error(copy.get(), rc), is_machine_error(rc)};
    copy.reset();
    fs::remove(to, ec);
    return failure(std::move(fault));
  }
  copy.reset();
  // The copy says it is in WAL mode, as the save is; closed cleanly, it has no log.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    fs::path leftover = to;
    leftover += companion;
    fs::remove(leftover, ec);
  }
  return {};
}

}  // namespace

Result<void, CopyFault> PrefsBackups::copy_database(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::remove(to, ec);
  sqlite3* raw = nullptr;
  // Immutable: a closed copy has no log, and reading it must create none beside it.
  int rc = sqlite3_open_v2(sqlite_file_uri(from, "?immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SqliteConnection source(raw);
  if (rc != SQLITE_OK) return failure(CopyFault{describe_sqlite_error(source.get(), rc)});
  return write_copy(source.get(), to);
}

Status PrefsBackups::make(sqlite3* db) const {
  fs::path temp = save_file_;
  temp += ".backup-new";
  if (auto written = write_copy(db, temp); !written) return failure(written.error().reason);
  std::error_code ec;
  fs::remove(path(kKept), ec);
  for (int n = kKept - 1; n >= 1; --n)
    if (fs::exists(path(n), ec)) fs::rename(path(n), path(n + 1), ec);
  fs::rename(temp, path(1), ec);
  if (ec) return failure("cannot name the backup " + path(1).string() + ": " + ec.message());
  return {};
}

}  // namespace engine
