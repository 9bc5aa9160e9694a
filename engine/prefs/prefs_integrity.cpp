/*
 * Runs one of SQLite's own checks as a query whose single row is either "ok" or the first problem
 * found; a problem is reported with the code left at SQLITE_OK, which is what marks it as damage.
 */
#include "engine/prefs/prefs_integrity.h"

#include "engine/prefs/pref_rows.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

Result<void, IntegrityFault> check_integrity(sqlite3* db, bool full) {
  SqliteStatement check;
  int rc;
  // One answer is enough to know the file is damaged.
  if ((rc = check.prepare(db, full ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)")) != SQLITE_OK)
    return failure(IntegrityFault{describe_sqlite_error(db, rc), rc});
  if ((rc = check.step()) != SQLITE_ROW) return failure(IntegrityFault{describe_sqlite_error(db, rc), rc});
  if (check.column_text(0) == "ok") return {};
  return failure(IntegrityFault{"damaged: " + one_line(check.column_text(0))});
}

}  // namespace engine
