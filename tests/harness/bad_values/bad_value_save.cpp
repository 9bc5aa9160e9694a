#include "tests/harness/bad_values/bad_value_save.h"

#include <sqlite3.h>

#include <variant>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_database.h"
#include "engine/runtime/session.h"
#include "tests/harness/bad_values/bad_value_case.h"

namespace harness {

namespace {

const char* const kLevelKeys[] = {"CycleLevel", "DumbellsLevel", "WalkingLevel", "PullDownLevel"};

std::string write_raw_row(const std::filesystem::path& file, const BadValueCase& bad) {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    error = std::string("cannot open ") + file.string() + ": " + sqlite3_errmsg(db);
  } else {
    // The literal is the table's own, never outside input.
    const std::string sql = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, ?2, " + bad.raw_value_sql + ")";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      error = std::string("cannot prepare the row: ") + sqlite3_errmsg(db);
    } else {
      sqlite3_bind_text(statement, 1, bad.key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(statement, 2, bad.raw_kind.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) != SQLITE_DONE) error = std::string("cannot write the row: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return error;
}

}  // namespace

std::string write_bad_save(const engine::Content& content, const std::filesystem::path& data, const BadValueCase& bad) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  {
    engine::Session::Options options;
    options.data_dir = data;
    engine::Session first_launch(log, content, std::move(options));
    first_launch.start();
    first_launch.step_frame();
  }
  if (!bad.value) return write_raw_row(data / "prefs.db", bad);
  engine::PreferenceStore store;
  engine::PrefsDatabase database(data, log);
  database.load_into(store);
  if (bad.key == kEveryLevel) {
    for (const char* key : kLevelKeys) store.set(key, *bad.value);
  } else {
    store.set(bad.key, *bad.value);
  }
  return database.flush(store) ? "" : "cannot write the save";
}

}  // namespace harness
