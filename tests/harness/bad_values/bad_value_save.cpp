#include "tests/harness/bad_values/bad_value_save.h"

#include <sqlite3.h>

#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_database.h"
#include "engine/runtime/session.h"
#include "tests/harness/bad_values/bad_value_case.h"

namespace harness {

namespace {

const char* const kLevelKeys[] = {"CycleLevel", "DumbellsLevel", "WalkingLevel", "PullDownLevel"};
const char* const kFillKeys[] = {"FillLevelUi", "FillLevelPlayer", "FillLevelCycle", "FillLevelPullDown"};
// The marks a station leaves once it first levels up; without them a station starts again at level 1.
const std::pair<const char*, const char*> kLevelledMarks[] = {
    {"abc", "xy"}, {"abcPlayer", "xyPlayer"}, {"abcCycle", "xyy"}, {"abcPullDownMachine", "xyy1"}};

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
    // Every station at level 5 and its bar full, so that each station
    // played levels up at once and its level step meets the bad value.
    for (const auto& [key, mark] : kLevelledMarks) first_launch.prefs().set_string(key, mark);
    for (const char* key : kLevelKeys) first_launch.prefs().set_int(key, 5);
    for (const char* key : kFillKeys) first_launch.prefs().set_float(key, 1.0f);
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
