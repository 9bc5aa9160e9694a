#include "engine/prefs/prefs_integrity.h"

#include "engine/prefs/pref_rows.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

std::string integrity_problem(sqlite3* db, bool full, int& rc) {
  SqliteStatement check;
  // One answer is enough to know the file is damaged.
  if ((rc = check.prepare(db, full ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)")) != SQLITE_OK)
    return describe_sqlite_error(db, rc);
  if ((rc = check.step()) != SQLITE_ROW) return describe_sqlite_error(db, rc);
  rc = SQLITE_OK;
  if (check.column_text(0) == "ok") return "";
  return "damaged: " + one_line(check.column_text(0));
}

}  // namespace engine
