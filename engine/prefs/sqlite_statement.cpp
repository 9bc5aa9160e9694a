/*
 * Wraps prepared SQLite statements so they can be bound, run and used again, and sorts result
 * codes into trouble with the machine and the rest. Prepare first, then bind, then run() or
 * step(); after step() the caller reads the columns and calls reset() itself.
 */
#include "engine/prefs/sqlite_statement.h"

namespace engine {

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  // A failed prepare leaves raw null, so ready() turns false; a statement held before is finalized
  // here.
  stmt_.reset(raw);
  return rc;
}

void SqliteStatement::bind_text(int index, std::string_view text) {
  // SQLITE_STATIC: no copy; the caller keeps the text alive for the step.
  sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void SqliteStatement::bind_int(int index, int64_t value) { sqlite3_bind_int64(stmt_.get(), index, value); }

void SqliteStatement::bind_double(int index, double value) { sqlite3_bind_double(stmt_.get(), index, value); }

int SqliteStatement::step() { return sqlite3_step(stmt_.get()); }

int SqliteStatement::run() {
  int rc = sqlite3_step(stmt_.get());
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_.get());
  // Clearing the bindings drops the pointers that bind_text left in the statement, so the texts
  // may go after this. The code in rc was taken before.
  reset();
  return rc;
}

void SqliteStatement::reset() {
  sqlite3_reset(stmt_.get());
  sqlite3_clear_bindings(stmt_.get());
}

std::string_view SqliteStatement::column_text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
  // Asked after the text, since fetching it may convert the value and change its size.
  int size = sqlite3_column_bytes(stmt_.get(), column);
  return text != nullptr ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

std::string describe_sqlite_error(sqlite3* db, int code) {
  std::string text = sqlite3_errstr(code);
  if (db != nullptr) {
    const char* message = sqlite3_errmsg(db);
    if (message != nullptr && text != message) text += std::string(": ") + message;
  }
  return text;
}

bool is_machine_error(int code) {
  // The low byte is the primary code: 266, a failed read, is 10 + 256 and counts as SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_NOLFS:
      return true;
    default:
      return false;
  }
}

}  // namespace engine
