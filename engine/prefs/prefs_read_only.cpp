/*
 * Turns a save file into its rows by one of three ways of opening it, each ending in
 * read_connection, which checks the database and then selects the rows on the same connection.
 * read_save_read_only chooses between the file in place and a temporary copy by the log lying
 * beside it, while read_live_save opens the file where it lies. SQLite's failures come back as
 * text.
 */
#include "engine/prefs/prefs_read_only.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/prefs/prefs_integrity.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

namespace fs = std::filesystem;


std::string sqlite_file_uri(const fs::path& file, const char* query) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      // A space, byte 0x20, becomes %20: the high four bits pick the first digit, the low four the
      // second.
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + query;
}

namespace {

// The transaction is left open on return; closing the connection, which the caller owns, ends it.
Result<RowsRead> read_connection(sqlite3* db, bool full_check) {
  int rc = SQLITE_OK;
  // One read transaction: a game writing meanwhile cannot tear what is read.
  if ((rc = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return failure(describe_sqlite_error(db, rc));
  if (auto checked = check_integrity(db, full_check); !checked) return failure(checked.error().problem);
  SqliteStatement select_all;
  if ((rc = select_all.prepare(db, "SELECT key, kind, value FROM prefs")) != SQLITE_OK)
    return failure(describe_sqlite_error(db, rc));
  RowsRead read = read_pref_rows(select_all);
  // Only SQLITE_DONE means the last row was reached, so rows gathered before an error are not
  // passed off as the whole save.
  if (read.rc != SQLITE_DONE) return failure(describe_sqlite_error(db, read.rc));
  return read;
}

bool full_check_for(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return !ec && wants_full_check(size);
}

Result<RowsRead> read_in_place(const fs::path& file) {
  sqlite3* raw = nullptr;
  // immutable: no locks, no -shm, nothing written; right for a file with no log to replay.
  const int rc = sqlite3_open_v2(sqlite_file_uri(file, "?immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // Owned before rc is looked at: a failed open usually still yields a handle, which holds the
  // message and must be closed.
  SqliteConnection db(raw);
  if (rc != SQLITE_OK) return failure(describe_sqlite_error(db.get(), rc));
  return read_connection(db.get(), full_check_for(file));
}

Result<RowsRead> read_copy(const fs::path& file, const fs::path& wal) {
  std::string pattern = (fs::temp_directory_path() / "gymtap-read-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return failure("no room for a copy to read");
  const fs::path folder = pattern;
  const fs::path copy = folder / "prefs.db";
  // SQLite finds a log by name alone, so the copy's must be the copy's own name plus "-wal".
  fs::path copy_wal = copy;
  copy_wal += "-wal";
  std::error_code ec;
  fs::copy_file(file, copy, ec);
  if (!ec) fs::copy_file(wal, copy_wal, ec);
  // Leaving the lambda closes the connection before the folder under it is removed, whichever
  // return was taken.
  Result<RowsRead> result = [&]() -> Result<RowsRead> {
    if (ec) return failure("cannot copy it to read: " + ec.message());
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) return failure(describe_sqlite_error(db.get(), rc));
    return read_connection(db.get(), full_check_for(copy));
  }();
  fs::remove_all(folder, ec);
  return result;
}

}  // namespace

Result<RowsRead> read_save_read_only(const fs::path& file, bool with_log) {
  fs::path wal = file;
  wal += "-wal";
  std::error_code ec;
  const auto wal_size = fs::file_size(wal, ec);
  if (!with_log || ec || wal_size == 0) return read_in_place(file);
  return read_copy(file, wal);
}

}  // namespace engine

namespace engine {

Result<RowsRead> read_live_save(const fs::path& file) {
  sqlite3* raw = nullptr;
  // The running game keeps the -shm index up to date; a reader only maps it.
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteConnection db(raw);
  if (rc != SQLITE_OK) return failure(describe_sqlite_error(db.get(), rc));
  sqlite3_busy_timeout(db.get(), 2000);
  return read_connection(db.get(), full_check_for(file));
}

}  // namespace engine
