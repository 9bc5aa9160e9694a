#include "engine/prefs/prefs_database.h"

#include <system_error>
#include <utility>

#include "engine/prefs/prefs_file_aside.h"
#include "engine/prefs/prefs_row_codec.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.db";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)";


std::string quoted(std::string_view key) {
  constexpr std::size_t kShown = 40;
  std::string text(1, '"');
  text.append(key.substr(0, kShown));
  text += key.size() > kShown ? "\"..." : "\"";
  return text;
}

// Log lines stay single lines, whatever a damaged file or a hostile key holds.
std::string one_line(std::string_view text) {
  constexpr std::size_t kShown = 160;
  std::string line(text.substr(0, kShown));
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (text.size() > kShown) line += "...";
  return line;
}

fs::path with_suffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

}  // namespace

PrefsDatabase::PrefsDatabase(fs::path data_dir, Log& log)
    : data_dir_(std::move(data_dir)), file_(data_dir_ / kFileName), log_(log) {
  std::error_code ec;
  fs::create_directories(data_dir_, ec);
  if (ec) {
    give_up("cannot create the data folder " + data_dir_.string(), ec.message());
    return;
  }
  fs::file_status status = fs::status(file_, ec);
  if (ec && status.type() != fs::file_type::not_found) {
    give_up("cannot open " + file_.string(), ec.message());
    return;
  }
  if (!fs::exists(status)) {
    if (auto error = create_fresh_file()) {
      give_up("cannot create " + file_.string(), error->reason);
      return;
    }
  } else if (!fs::is_regular_file(status)) {
    start_fresh("it is not a regular file");
    return;
  } else if (fs::file_size(file_, ec) == 0 && !ec) {
    // We never leave an empty file behind (see create_fresh_file): something else wiped it.
    start_fresh("the file is empty");
    return;
  }
  if (auto error = open_file()) {
    if (error->file_is_bad)
      start_fresh(error->reason);
    else
      give_up("cannot open " + file_.string(), error->reason);
  }
}

PrefsDatabase::~PrefsDatabase() { close(); }

std::optional<PrefsDatabase::OpenError> PrefsDatabase::open_file() {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  db_.reset(raw);
  if (rc == SQLITE_OK) {
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // No busy wait: a locked file must not stall a frame; the write is retried later.
    sqlite3_busy_timeout(db_.get(), 0);
    // SQLite checks the kind's IN list through a temporary b-tree built for
    // every row written, which made a commit several times slower. We only
    // ever bind the three kind names, and every row is checked on load; the
    // constraint stays in the table for any other writer.
    rc = sqlite3_exec(db_.get(), "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr);
  }
  std::optional<OpenError> error = rc == SQLITE_OK ? check_and_prepare() : sqlite_error(rc);
  if (error) {
    // Closing would checkpoint the WAL into a file that is about to be moved
    // aside; leave both as they are, for whoever looks at them later.
    if (error->file_is_bad && db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
  }
  return error;
}

PrefsDatabase::OpenError PrefsDatabase::sqlite_error(int rc) const {
  return OpenError{!is_machine_error(rc), describe_sqlite_error(db_.get(), rc)};
}

std::optional<PrefsDatabase::OpenError> PrefsDatabase::check_and_prepare() {
  sqlite3* db = db_.get();
  int rc;
  // Everything is checked before anything is written, so a bad file is moved
  // aside exactly as it was found.
  {
    SqliteStatement check;
    if ((rc = check.prepare(db, "PRAGMA quick_check")) != SQLITE_OK) return sqlite_error(rc);
    if ((rc = check.step()) != SQLITE_ROW) return sqlite_error(rc);
    if (check.column_text(0) != "ok") return OpenError{true, "damaged: " + one_line(check.column_text(0))};
  }
  bool has_table = false;
  {
    SqliteStatement exists;
    if ((rc = exists.prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'")) != SQLITE_OK)
      return sqlite_error(rc);
    rc = exists.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return sqlite_error(rc);
    has_table = rc == SQLITE_ROW;
  }
  staged_.emplace();
  if (has_table) {
    if (auto error = prepare_statements()) return error;
    if (auto error = read_rows(*staged_)) return error;
  }

  {
    SqliteStatement wal;
    if ((rc = wal.prepare(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return sqlite_error(rc);
    if ((rc = wal.step()) != SQLITE_ROW) return sqlite_error(rc);
    if (wal.column_text(0) != "wal")
      return OpenError{false, "cannot switch to WAL mode (the journal mode stays " + one_line(wal.column_text(0)) + ")"};
  }
  // WAL commits reach the kernel before COMMIT returns, so a killed process
  // loses nothing committed; NORMAL skips the per-commit fsync that only
  // guards against power loss (where WAL still keeps the file consistent).
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return sqlite_error(rc);
  if (!has_table) {
    if ((rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return sqlite_error(rc);
    if (auto error = prepare_statements()) return error;
  }
  return std::nullopt;
}

std::optional<PrefsDatabase::OpenError> PrefsDatabase::prepare_statements() {
  const std::pair<SqliteStatement*, const char*> statements[] = {
      {&select_all_, "SELECT key, kind, value FROM prefs"},
      {&upsert_,
       "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&delete_one_, "DELETE FROM prefs WHERE key = ?1"},
      {&delete_all_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : statements)
    if (int rc = statement->prepare(db_.get(), sql); rc != SQLITE_OK) return sqlite_error(rc);
  return std::nullopt;
}

std::optional<PrefsDatabase::OpenError> PrefsDatabase::create_fresh_file() {
  // Built under another name and renamed into place, so a run killed while
  // creating it never leaves a half-made prefs.db behind.
  const fs::path temp = with_suffix(file_, ".new");
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(with_suffix(temp, suffix), ec);

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteConnection db(raw);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return OpenError{false, describe_sqlite_error(db.get(), rc)};
  if ((rc = sqlite3_close(db.get())) != SQLITE_OK) return OpenError{false, describe_sqlite_error(db.get(), rc)};
  (void)db.release();
  // A log left behind by a deleted file would be replayed into the new one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(with_suffix(file_, suffix), ec);
  fs::rename(temp, file_, ec);
  if (ec) return OpenError{false, ec.message()};
  return std::nullopt;
}

void PrefsDatabase::close() {
  for (SqliteStatement* statement :
       {&select_all_, &upsert_, &delete_one_, &delete_all_, &begin_, &commit_, &rollback_})
    *statement = SqliteStatement();
  staged_.reset();
  db_.reset();
}

void PrefsDatabase::give_up(const std::string& what, const std::string& reason) {
  close();
  log_.warn(what + " (" + reason + "); preferences will not be saved this session");
}

void PrefsDatabase::start_fresh(const std::string& reason) {
  if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
  const std::string what = "preferences file " + file_.string() + " cannot be read (" + reason + ")";
  MovedAside moved = move_file_aside(file_);
  if (!moved.ok) {
    give_up(what + " and cannot be moved aside", moved.error);
    return;
  }
  std::optional<OpenError> error = create_fresh_file();
  if (!error) error = open_file();
  if (error) {
    give_up(what + "; moved it aside to " + moved.moved_to.string() + " but cannot create a new one", error->reason);
    return;
  }
  log_.warn(what + "; moved it aside to " + moved.moved_to.string() + " and started with empty preferences");
}

std::optional<PrefsDatabase::OpenError> PrefsDatabase::read_rows(std::vector<Row>& rows) {
  rows.clear();
  int rc;
  std::string problem;
  while ((rc = select_all_.step()) == SQLITE_ROW) {
    if (select_all_.column_type(0) != SQLITE_TEXT) {
      problem = "a row's key is not a text";
      break;
    }
    std::string_view key = select_all_.column_text(0);
    std::optional<PrefValue> value = decode_pref_value(select_all_, 1, 2, problem);
    if (!value) {
      problem = "key " + quoted(key) + ": " + problem;
      break;
    }
    rows.emplace_back(std::string(key), std::move(*value));
  }
  std::optional<OpenError> error;
  if (!problem.empty())
    error = OpenError{true, one_line(problem)};
  else if (rc != SQLITE_DONE)
    error = sqlite_error(rc);
  select_all_.reset();
  if (error) rows.clear();
  return error;
}

void PrefsDatabase::load_into(PreferenceStore& store) {
  store.reset();
  if (!db_) return;
  std::vector<Row> rows;
  if (staged_) {
    rows = std::move(*staged_);
    staged_.reset();
  } else if (std::optional<OpenError> error = read_rows(rows)) {
    if (error->file_is_bad)
      start_fresh(error->reason);
    else
      give_up("cannot read " + file_.string(), error->reason);
    return;
  }
  for (auto& [key, value] : rows) store.load_saved(key, std::move(value));
}

void PrefsDatabase::frame_boundary(PreferenceStore& store, double now_seconds) {
  if (!db_ || !store.has_unsaved_changes()) return;
  // A clock that went backwards (a relaunch) does not hold writes back.
  if (last_commit_time_ && now_seconds >= *last_commit_time_ && now_seconds - *last_commit_time_ < commit_interval_)
    return;
  if (commit(store)) last_commit_time_ = now_seconds;
}

bool PrefsDatabase::flush(PreferenceStore& store) {
  if (store.has_unsaved_changes() && db_) commit(store);
  return !store.has_unsaved_changes();
}

bool PrefsDatabase::write_changes(PreferenceStore& store, int& rc) {
  if ((rc = begin_.run()) != SQLITE_DONE) return false;
  if (store.deleted_all_since_save() && (rc = delete_all_.run()) != SQLITE_DONE) return false;
  bool ok = true;
  store.for_each_unsaved([&](std::string_view key, const PrefValue* value) {
    if (!ok) return;
    SqliteStatement& statement = value != nullptr ? upsert_ : delete_one_;
    statement.bind_text(1, key);
    if (value != nullptr) bind_pref_value(statement, 2, 3, *value);
    rc = statement.run();
    ok = rc == SQLITE_DONE;
  });
  if (!ok) return false;
  rc = commit_.run();
  return rc == SQLITE_DONE;
}

bool PrefsDatabase::commit(PreferenceStore& store) {
  int rc = SQLITE_OK;
  if (!write_changes(store, rc)) {
    const std::string reason = describe_sqlite_error(db_.get(), rc);
    if (sqlite3_get_autocommit(db_.get()) == 0) rollback_.run();
    if (!save_failing_) {
      save_failing_ = true;
      log_.warn("cannot save preferences to " + file_.string() + " (" + reason +
                "); the game keeps them in memory and retries at every frame");
    }
    return false;
  }
  store.mark_saved();
  ++commits_;
  if (save_failing_) {
    save_failing_ = false;
    log_.info("preferences saved to " + file_.string() + " again");
  }
  return true;
}

}  // namespace engine
