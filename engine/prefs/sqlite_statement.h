#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

// A prepared statement that resets itself after each run, so one object is
// reused for every commit. Values are only ever bound, never pasted into SQL:
// keys and texts come from outside.
class SqliteStatement final {
 public:
  SqliteStatement() = default;
  // Returns the SQLite result code of preparing it.
  int prepare(sqlite3* db, std::string_view sql);
  bool ready() const { return stmt_ != nullptr; }

  // The text must stay alive until the statement has run.
  void bind_text(int index, std::string_view text);
  void bind_int(int index, int64_t value);
  void bind_double(int index, double value);

  // Steps once; SQLITE_ROW leaves the row readable until the next step.
  int step();
  // Runs to completion and resets; returns SQLITE_DONE on success.
  int run();
  void reset();

  int column_type(int column) const { return sqlite3_column_type(stmt_.get(), column); }
  int64_t column_int(int column) const { return sqlite3_column_int64(stmt_.get(), column); }
  double column_double(int column) const { return sqlite3_column_double(stmt_.get(), column); }
  std::string_view column_text(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// Describes a failure for the log: "disk I/O error (code 10)" plus SQLite's message.
std::string describe_sqlite_error(sqlite3* db, int code);

// Failures of the machine (a locked, full or unwritable disk), not of the
// file: moving a good save aside for one of these would lose it.
bool is_machine_error(int code);

}  // namespace engine
