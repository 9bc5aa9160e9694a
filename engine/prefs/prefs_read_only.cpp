/*
 * Reads all rows of a save through one of two routes, chosen by whether a non-empty "-wal" file
 * lies beside it. Without one the file is opened in place as immutable; with one, both files are
 * copied to a temporary folder and the copy is opened. Both routes end in read_connection, which
 * checks the database before it reads the rows.
 */
#include "engine/prefs/prefs_read_only.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/prefs/sqlite_statement.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// "file:" address of a path, every byte but the plainest escaped.
std::string file_uri(const fs::path& file, const char* query) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    // A '?', '#' or '%' in the path would otherwise be taken as URI syntax; a space becomes %20.
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + query;
}

ReadOnlyRead read_connection(sqlite3* db) {
  ReadOnlyRead result;
  SqliteStatement check;
  // An intact database answers with the single row "ok"; otherwise the rows describe problems, and
  // the first is reported.
  int rc = check.prepare(db, "PRAGMA quick_check");
  if (rc == SQLITE_OK) rc = check.step();
  if (rc != SQLITE_ROW) {
    result.error = describe_sqlite_error(db, rc);
    return result;
  }
  if (check.column_text(0) != "ok") {
    result.error = "damaged: " + one_line(check.column_text(0));
    return result;
  }
  SqliteStatement select_all;
  if ((rc = select_all.prepare(db, "SELECT key, kind, value FROM prefs")) != SQLITE_OK) {
    result.error = describe_sqlite_error(db, rc);
    return result;
  }
  result.read = read_pref_rows(select_all);
  // Anything but SQLITE_DONE means the rows stopped early, so a partial read is not passed off as
  // the whole save.
  if (result.read.rc != SQLITE_DONE) {
    result.error = describe_sqlite_error(db, result.read.rc);
    return result;
  }
  result.ok = true;
  return result;
}

ReadOnlyRead read_in_place(const fs::path& file) {
  sqlite3* raw = nullptr;
  // immutable: no locks, no -shm, nothing written; right for a file with no log to replay.
  const int rc = sqlite3_open_v2(file_uri(file, "?immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // The handle is wrapped before rc is tested, because SQLite usually hands one out even when
  // opening fails, and the error text is read from it.
  SqliteConnection db(raw);
  if (rc != SQLITE_OK) {
    ReadOnlyRead result;
    result.error = describe_sqlite_error(db.get(), rc);
    return result;
  }
  return read_connection(db.get());
}

ReadOnlyRead read_copy(const fs::path& file, const fs::path& wal) {
  ReadOnlyRead result;
  std::string pattern = (fs::temp_directory_path() / "gymtap-read-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so the folder's name is known only after this
  // call.
  if (mkdtemp(pattern.data()) == nullptr) {
    result.error = "no room for a copy to read";
    return result;
  }
  const fs::path folder = pattern;
  const fs::path copy = folder / "prefs.db";
  fs::path copy_wal = copy;
  // SQLite finds a log by the database's name, so the copied log must be named after the copy.
  copy_wal += "-wal";
  std::error_code ec;
  fs::copy_file(file, copy, ec);
  if (!ec) fs::copy_file(wal, copy_wal, ec);
  if (ec) {
    result.error = "cannot copy it to read: " + ec.message();
  } else {
    sqlite3* raw = nullptr;
    // Opened for writing because SQLite may have to create a -shm file and recover the log, which
    // here touches only the copy.
    const int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteConnection db(raw);
    if (rc == SQLITE_OK)
      result = read_connection(db.get());
    else
      result.error = describe_sqlite_error(db.get(), rc);
  }
  // Runs after success and failure alike, and after db has left its scope.
  fs::remove_all(folder, ec);
  return result;
}

}  // namespace

ReadOnlyRead read_save_read_only(const fs::path& file) {
  fs::path wal = file;
  wal += "-wal";
  std::error_code ec;
  const auto wal_size = fs::file_size(wal, ec);
  // An error here, as when there is no log, and an empty log both mean there is nothing to replay.
  if (ec || wal_size == 0) return read_in_place(file);
  return read_copy(file, wal);
}

}  // namespace engine
