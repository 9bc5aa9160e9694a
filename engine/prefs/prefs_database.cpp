#include "engine/prefs/prefs_database.h"

#include <random>
#include <system_error>
#include <utility>

#include "engine/prefs/prefs_file_aside.h"
#include "engine/prefs/prefs_read_only.h"
#include "engine/prefs/prefs_wal_check.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.db";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)";
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path with_suffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

void remove_companions(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : kCompanions) fs::remove(with_suffix(file, suffix), ec);
}

}  // namespace

PrefsDatabase::PrefsDatabase(fs::path data_dir, Log& log)
    : data_dir_(std::move(data_dir)), file_(data_dir_ / kFileName), log_(log), backups_(file_) {
  std::optional<OpenError> error = open_save();
  if (!error) return;
  if (error->file_is_bad)
    recover(error->reason);
  else
    read_without_writing(*error);
}

PrefsDatabase::~PrefsDatabase() { close(); }

std::optional<PrefsDatabase::OpenError> PrefsDatabase::open_save() {
  std::error_code ec;
  fs::create_directories(data_dir_, ec);
  if (ec) return OpenError{false, ec.message(), "cannot create the data folder " + data_dir_.string()};
  fs::file_status status = fs::status(file_, ec);
  if (ec && status.type() != fs::file_type::not_found) return OpenError{false, ec.message(), "cannot open " + file_.string()};
  if (!fs::exists(status)) {
    if (auto error = create_fresh_file()) return OpenError{false, error->reason, "cannot create " + file_.string()};
  } else if (!fs::is_regular_file(status)) {
    return OpenError{true, "it is not a regular file", ""};
  } else if (fs::file_size(file_, ec) == 0 && !ec) {
    // We never leave an empty file behind (see create_fresh_file): something else wiped it.
    return OpenError{true, "the file is empty", ""};
  } else if (!open_in_another_process(file_)) {
    if (std::optional<std::string> stray = foreign_wal_reason(file_)) set_aside_stray_wal(*stray);
  }
  if (std::optional<OpenError> error = open_file()) {
    if (!error->file_is_bad) error->what = "cannot open " + file_.string();
    return error;
  }
  return std::nullopt;
}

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
  // SQLite quietly opens a file it may not write read-only; every save would
  // then fail until the game restarts. Treated as unwritable, it is retried.
  if (!error && sqlite3_db_readonly(db_.get(), "main") == 1) error = OpenError{false, "the file is read-only", ""};
  // A file that was read-only a moment ago can leave this process a
  // connection that opens for writing and then refuses every write; a write
  // transaction that is begun and dropped tells (a lock held elsewhere does not count).
  if (!error && (rc = begin_.run()) != SQLITE_DONE && (rc & 0xff) == SQLITE_READONLY)
    error = OpenError{false, "the file is read-only", ""};
  if (!error && sqlite3_get_autocommit(db_.get()) == 0) rollback_.run();
  if (error) {
    // Closing would checkpoint the WAL into a file that is about to be moved
    // aside; leave both as they are, for whoever looks at them later.
    if (error->file_is_bad && db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
  }
  return error;
}

PrefsDatabase::OpenError PrefsDatabase::sqlite_error(int rc) const {
  return OpenError{!is_machine_error(rc), describe_sqlite_error(db_.get(), rc), ""};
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
    if (check.column_text(0) != "ok") return OpenError{true, "damaged: " + one_line(check.column_text(0)), ""};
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
    RowsRead read = read_pref_rows(select_all_);
    if (read.rc != SQLITE_DONE) return sqlite_error(read.rc);
    if (!read.skipped.empty() && read.rows.empty())
      return OpenError{true, "every row is damaged (" + describe_skipped(read.skipped) + ")", ""};
    if (!read.skipped.empty())
      log_.warn("preferences file " + file_.string() + ": " + describe_skipped(read.skipped) + "; kept the other " +
                std::to_string(read.rows.size()));
    staged_ = std::move(read.rows);
  }

  {
    SqliteStatement wal;
    if ((rc = wal.prepare(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return sqlite_error(rc);
    if ((rc = wal.step()) != SQLITE_ROW) return sqlite_error(rc);
    if (wal.column_text(0) != "wal")
      return OpenError{false, "cannot switch to WAL mode (the journal mode stays " + one_line(wal.column_text(0)) + ")", ""};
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
  return read_stamp();
}

std::optional<PrefsDatabase::OpenError> PrefsDatabase::read_stamp() {
  auto pragma = [this](const char* sql, int64_t& out) {
    SqliteStatement statement;
    int rc = statement.prepare(db_.get(), sql);
    if (rc == SQLITE_OK && (rc = statement.step()) == SQLITE_ROW) {
      out = statement.column_int(0);
      return SQLITE_OK;
    }
    return rc;
  };
  int64_t save_id = 0, commit = 0;
  if (int rc = pragma("PRAGMA application_id", save_id); rc != SQLITE_OK) return sqlite_error(rc);
  if (int rc = pragma("PRAGMA user_version", commit); rc != SQLITE_OK) return sqlite_error(rc);
  commit_stamp_ = static_cast<uint32_t>(commit);
  if (save_id == 0) {
    // A new save, or one from before saves were stamped: give it its id now.
    std::random_device random;
    const uint32_t id = (random() & 0x7fffffffu) | 1u;
    const std::string sql = "PRAGMA application_id = " + std::to_string(id);
    if (int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) return sqlite_error(rc);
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
  fs::remove(temp, ec);
  remove_companions(temp);

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteConnection db(raw);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return OpenError{false, describe_sqlite_error(db.get(), rc), ""};
  if ((rc = sqlite3_close(db.get())) != SQLITE_OK) return OpenError{false, describe_sqlite_error(db.get(), rc), ""};
  (void)db.release();
  // A log left behind by a deleted file would be replayed into the new one.
  remove_companions(file_);
  fs::rename(temp, file_, ec);
  if (ec) return OpenError{false, ec.message(), ""};
  return std::nullopt;
}

void PrefsDatabase::set_aside_stray_wal(const std::string& reason) {
  const fs::path wal = with_suffix(file_, "-wal");
  const fs::path target = with_suffix(file_, ("-wal.stray-" + file_timestamp()).c_str());
  std::error_code ec;
  fs::rename(wal, target, ec);
  if (ec) fs::remove(wal, ec);
  // Its index describes the log that just left.
  fs::remove(with_suffix(file_, "-shm"), ec);
  log_.warn("the write-ahead log beside " + file_.string() + " is not this save's (" + reason + "); " +
            (ec ? "deleted it" : "set it aside as " + target.string()) + " and opened the save without it");
}

void PrefsDatabase::close() {
  for (SqliteStatement* statement : {&select_all_, &upsert_, &delete_one_, &delete_all_, &begin_, &commit_, &rollback_})
    *statement = SqliteStatement();
  db_.reset();
}

void PrefsDatabase::read_without_writing(const OpenError& error) {
  close();
  staged_.reset();
  waiting_to_reopen_ = true;
  std::string line = error.what + " (" + error.reason + ")";
  std::error_code ec;
  if (fs::is_regular_file(file_, ec)) {
    ReadOnlyRead read = read_save_read_only(file_);
    if (read.ok) {
      staged_ = std::move(read.read.rows);
      line += "; loaded the saved game without writing";
      if (!read.read.skipped.empty()) line += " (" + describe_skipped(read.read.skipped) + ")";
    } else {
      line += "; cannot read it either (" + read.error + ")";
    }
  }
  log_.warn(line + "; the game plays on from memory and saves once the file can be written");
  notify("Your progress cannot be saved right now. Play on: it is saved as soon as it can be.");
}

bool PrefsDatabase::reopen(std::optional<double> now) {
  if (now) {
    if (last_reopen_time_ && *now >= *last_reopen_time_ && *now - *last_reopen_time_ < kReopenInterval) return false;
    last_reopen_time_ = now;
  }
  std::optional<OpenError> error = open_save();
  if (error && error->file_is_bad) recover(error->reason);
  else if (error) return false;  // still unwritable; warned already
  if (!db_) return false;
  // What the store holds is newer than anything read now.
  staged_.reset();
  waiting_to_reopen_ = false;
  save_failing_ = false;
  log_.info("preferences file " + file_.string() + " can be written again");
  return true;
}

void PrefsDatabase::recover(const std::string& reason) {
  if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
  staged_.reset();
  const std::string what = "preferences file " + file_.string() + " cannot be read (" + reason + ")";
  MovedAside moved = move_file_aside(file_);
  if (!moved.ok) {
    // Tried again with every reopen; said once.
    waiting_to_reopen_ = true;
    if (warned_unmovable_) return;
    warned_unmovable_ = true;
    log_.warn(what + " and cannot be moved aside (" + moved.error + "); the game plays on from memory");
    notify("Your save cannot be read. Play on: progress is kept while the game runs.");
    return;
  }
  for (const fs::path& backup : backups_.existing()) {
    if (!restore_backup(backup)) continue;
    waiting_to_reopen_ = false;
    log_.warn(what + "; moved it aside to " + moved.moved_to.string() + " and restored the backup " + backup.string());
    notify("Your save was damaged and has been restored from its latest backup.");
    return;
  }
  std::optional<OpenError> error = create_fresh_file();
  if (!error) error = open_file();
  if (error) {
    waiting_to_reopen_ = true;
    log_.warn(what + "; moved it aside to " + moved.moved_to.string() + " but cannot create a new one (" +
              error->reason + "); the game plays on from memory");
    return;
  }
  waiting_to_reopen_ = false;
  log_.warn(what + "; moved it aside to " + moved.moved_to.string() + " and started with empty preferences");
  notify("Your save was damaged and no backup could be read: a new game begins.");
}

bool PrefsDatabase::restore_backup(const fs::path& backup) {
  const fs::path temp = with_suffix(file_, ".new");
  std::error_code ec;
  fs::remove(temp, ec);
  remove_companions(temp);
  fs::copy_file(backup, temp, ec);
  if (ec) return false;
  remove_companions(file_);
  fs::rename(temp, file_, ec);
  if (ec) return false;
  if (!open_file()) return true;
  // A backup that does not open stays where it is, and the next one is tried.
  fs::remove(file_, ec);
  remove_companions(file_);
  return false;
}

void PrefsDatabase::load_into(PreferenceStore& store) {
  store.reset();
  if (!staged_) {
    if (!db_) return;
    RowsRead read = read_pref_rows(select_all_);
    staged_ = std::move(read.rows);
  }
  for (PrefRow& row : *staged_) store.load_saved(row.key, std::move(row.value));
  staged_.reset();
}

void PrefsDatabase::set_notice_handler(std::function<void(const std::string&)> handler) {
  notice_handler_ = std::move(handler);
  if (!notice_handler_) return;
  for (const std::string& text : pending_notices_) notice_handler_(text);
  pending_notices_.clear();
}

void PrefsDatabase::notify(const std::string& text) {
  if (notice_handler_)
    notice_handler_(text);
  else
    pending_notices_.push_back(text);
}

}  // namespace engine
