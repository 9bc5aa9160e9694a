#pragma once

#include <string>
#include <vector>

#include "engine/prefs/pref_value.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

struct PrefRow {
  std::string key;
  PrefValue value;
};
using PrefRows = std::vector<PrefRow>;

// Every row of a prefs table, checked one by one: a damaged row (a blob key,
// an unknown kind, a value of the wrong type or range) is left out and
// described, so one bad row costs that key and not the whole save.
struct RowsRead {
  PrefRows rows;
  std::vector<std::string> skipped;  // one reason per row left out
  int rc = SQLITE_DONE;              // how the scan ended: SQLITE_DONE, or SQLite's error
};

// Steps `select_all` (SELECT key, kind, value ...) to the end and resets it.
RowsRead read_pref_rows(SqliteStatement& select_all);

// "skipped 2 damaged rows: key "a": ...; key "b": ..." for the log, on one line.
std::string describe_skipped(const std::vector<std::string>& skipped);

// Log lines stay single lines, whatever a damaged file or a hostile key holds.
std::string one_line(std::string_view text);

}  // namespace engine
