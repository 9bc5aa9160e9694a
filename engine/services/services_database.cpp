/*
 * Keeps best scores and unlocked achievements in a small SQLite file and reads them back into
 * saved_ while opening it. The constructor tries the file first, starts a fresh one when the old
 * contents are to blame, and otherwise falls back to memory; each attempt goes through open(),
 * which ends in read_all(). A failure on that path closes the connection again, so once open() has
 * returned, a set db_ means the rows were read and the statements are ready. Later saves go to the
 * database alone and leave saved_ as it was at opening.
 */
#include "engine/services/services_database.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/prefs_file_aside.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores(leaderboard TEXT PRIMARY KEY NOT NULL, best INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievements(name TEXT PRIMARY KEY NOT NULL);";


}  // namespace

ServicesDatabase::ServicesDatabase(const fs::path& data_dir, Log& log) : log_(log) {
  if (data_dir.empty()) {
    open_in_memory();
    return;
  }
  // Stays set even when the session falls back to memory, so file() does not tell which of the two
  // is in use.
  file_ = data_dir / kFileName;
  std::error_code ec;
  // The error is not looked at: without the folder, the open below fails and gives the reason.
  fs::create_directories(data_dir, ec);
  const OpenStatus opened = open(file_.c_str());
  if (opened) return;
  // The fault lies outside the file, so its contents may be good: it stays in place for a later
  // launch.
  if (!opened.error().file_is_bad) {
    log_.warn("cannot open game services file " + file_.string() + " (" + opened.error().reason +
              "); scores and achievements are kept for this session only");
    open_in_memory();
    return;
  }
  // The failed open() has already closed its connection, so the file is not held open during the
  // move.
  const Result<fs::path> moved = move_file_aside(file_);
  if (!moved) {
    log_.warn("game services file " + file_.string() + " cannot be read (" + opened.error().reason +
              ") and cannot be moved aside (" + moved.error() + ")");
    open_in_memory();
    return;
  }
  const std::string problem = "game services file " + file_.string() + " cannot be read (" +
                              opened.error().reason + "); moved it aside to " + moved->string();
  if (const OpenStatus fresh = open(file_.c_str()); !fresh) {
    log_.warn(problem + " but cannot create a new one (" + fresh.error().reason + ")");
    open_in_memory();
    return;
  }
  log_.warn(problem + " and started with no scores or achievements");
}

void ServicesDatabase::open_in_memory() {
  // Should even that fail (no memory), is_open() is false and every save is
  // refused, so the services keep their unsaved changes themselves.
  static_cast<void>(open(":memory:"));
}

ServicesDatabase::~ServicesDatabase() { close(); }

ServicesDatabase::OpenStatus ServicesDatabase::open(const char* location) {
  // An attempt that failed partway can leave rows in saved_: two good scores before a bad third
  // would otherwise show up in the fresh database.
  close();
  saved_ = {};
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(location, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a connection even when opening fails; owning it before rc is checked
  // gets it closed and lets fail() read its message.
  db_.reset(raw);
  auto fail = [&](int code) {
    OpenError error{!is_machine_error(code), describe_sqlite_error(db_.get(), code)};
    close();
    return failure(std::move(error));
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3* db = db_.get();
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_busy_timeout(db, 0);  // a locked file must not stall a frame

  // A ":memory:" database keeps its own journal mode and still answers SQLITE_OK, so both kinds
  // pass here.
  if ((rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
  {
    SqliteStatement check;
    if ((rc = check.prepare(db, "PRAGMA quick_check")) != SQLITE_OK) return fail(rc);
    if ((rc = check.step()) != SQLITE_ROW) return fail(rc);
    if (check.column_text(0) != "ok") {
      OpenError error{true, "damaged: " + std::string(check.column_text(0).substr(0, 120))};
      check = SqliteStatement();
      close();
      return failure(std::move(error));
    }
  }
  if ((rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
  // Prepared after the schema has run, since compiling a statement fails when its table does not
  // exist.
  const std::pair<SqliteStatement*, const char*> statements[] = {
      {&select_scores_, "SELECT leaderboard, best FROM scores"},
      {&select_unlocked_, "SELECT name FROM achievements"},
      {&upsert_score_,
       "INSERT INTO scores(leaderboard, best) VALUES (?1, ?2) "
       "ON CONFLICT(leaderboard) DO UPDATE SET best = max(best, excluded.best)"},
      {&insert_unlock_, "INSERT OR IGNORE INTO achievements(name) VALUES (?1)"},
  };
  for (const auto& [statement, sql] : statements)
    if ((rc = statement->prepare(db, sql)) != SQLITE_OK) return fail(rc);
  return read_all();
}

ServicesDatabase::OpenStatus ServicesDatabase::read_all() {
  std::string problem;
  int rc;
  while ((rc = select_scores_.step()) == SQLITE_ROW) {
    // SQLite column types are only preferences: an INTEGER column can hold text, so each row's
    // actual types are checked.
    if (select_scores_.column_type(0) != SQLITE_TEXT || select_scores_.column_type(1) != SQLITE_INTEGER) {
      problem = "a score row is not a name and a whole number";
      break;
    }
    saved_.best_scores[std::string(select_scores_.column_text(0))] = select_scores_.column_int(1);
  }
  // Ends the read, which would otherwise stay open after a break and hold back WAL checkpoints.
  select_scores_.reset();
  if (problem.empty() && (rc == SQLITE_DONE || rc == SQLITE_ROW)) {
    while ((rc = select_unlocked_.step()) == SQLITE_ROW) {
      if (select_unlocked_.column_type(0) != SQLITE_TEXT) {
        problem = "an achievement row is not a name";
        break;
      }
      saved_.unlocked.emplace(select_unlocked_.column_text(0));
    }
    select_unlocked_.reset();
  }
  if (problem.empty() && rc != SQLITE_DONE) problem = describe_sqlite_error(db_.get(), rc);
  if (problem.empty()) return {};
  // A row of the wrong type leaves rc at SQLITE_ROW, which is no error code, so it is counted
  // against the file directly.
  OpenError error{rc == SQLITE_DONE || rc == SQLITE_ROW || !is_machine_error(rc), problem};
  close();
  return failure(std::move(error));
}

void ServicesDatabase::close() {
  // Statements go before their connection, as sqlite3_close() refuses to close while one remains.
  for (SqliteStatement* statement : {&select_scores_, &select_unlocked_, &upsert_score_, &insert_unlock_})
    *statement = SqliteStatement();
  db_.reset();
}

// With 500 saved, a score of 300 leaves 500 and 700 replaces it; both return true, so true does
// not mean a new best.
bool ServicesDatabase::save_score(std::string_view leaderboard, std::int64_t score) {
  if (!db_) return false;
  upsert_score_.bind_text(1, leaderboard);
  upsert_score_.bind_int(2, score);
  return upsert_score_.run() == SQLITE_DONE;
}

// A repeated unlock is ignored by the insert and still ends in SQLITE_DONE, so it returns true.
bool ServicesDatabase::save_unlock(std::string_view achievement) {
  if (!db_) return false;
  insert_unlock_.bind_text(1, achievement);
  return insert_unlock_.run() == SQLITE_DONE;
}

}  // namespace engine
