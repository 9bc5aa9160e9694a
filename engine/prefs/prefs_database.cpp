#include "engine/prefs/prefs_database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <system_error>
#include <utility>

#include "engine/prefs/prefs_file_aside.h"
#include "engine/prefs/prefs_integrity.h"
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
  OpenStatus opened = open_save();
  if (opened) return;
  if (opened.error().file_is_bad)
    recover(opened.error().reason);
  else
    read_without_writing(opened.error());
}

PrefsDatabase::~PrefsDatabase() { close(); }

PrefsDatabase::OpenStatus PrefsDatabase::open_save() {
  std::error_code ec;
  fs::create_directories(data_dir_, ec);
  if (ec) return failure(OpenError{false, ec.message(), "cannot create the data folder " + data_dir_.string()});
  // Left by a run killed while making or restoring a save, before it was
  // renamed in: the file it was meant to replace is still in place (or
  // missing, and then restored from the backups again).
  const fs::path temp = with_suffix(file_, ".new");
  fs::remove(temp, ec);
  remove_companions(temp);
  fs::file_status status = fs::status(file_, ec);
  if (ec && status.type() != fs::file_type::not_found) return failure(OpenError{false, ec.message(), "cannot open " + file_.string()});
  if (!fs::exists(status)) {
    // Deleted, a dangling link, or lost to a kill by an older build: the
    // player's game is in the backups, and a new game must not push them out.
    if (!backups_.existing().empty()) return failure(OpenError{true, "the file is missing", ""});
    if (OpenStatus made = create_fresh_file(); !made)
      return failure(OpenError{false, made.error().reason, "cannot create " + file_.string()});
  } else if (!fs::is_regular_file(status)) {
    return failure(OpenError{true, "it is not a regular file", ""});
  } else if (fs::file_size(file_, ec) == 0 && !ec) {
    // We never leave an empty file behind (see create_fresh_file): something else wiped it.
    return failure(OpenError{true, "the file is empty", ""});
  } else if (::access(file_.c_str(), W_OK) != 0) {
    // Opened by SQLite, it would be read-only, and the -shm index SQLite
    // makes beside it would take the file's read-only mode and keep every
    // later run from writing even once the file is writable again.
    return failure(OpenError{false, "the file is read-only", "cannot write " + file_.string()});
  } else if (!open_in_another_process(file_)) {
    if (OpenStatus repaired = repair_companion_modes(); !repaired) return repaired;
    if (Status own = check_wal_is_own(file_); !own) set_aside_stray_wal(own.error());
  }
  OpenStatus opened = open_file();
  if (!opened && !opened.error().file_is_bad) opened.error().what = "cannot open " + file_.string();
  return opened;
}

PrefsDatabase::OpenStatus PrefsDatabase::repair_companion_modes() {
  struct stat save {};
  if (::stat(file_.c_str(), &save) != 0) return {};
  for (const char* suffix : {"-shm", "-wal"}) {
    const fs::path companion = with_suffix(file_, suffix);
    if (::access(companion.c_str(), F_OK) != 0 || ::access(companion.c_str(), W_OK) == 0) continue;
    // Made while the save was read-only: give it the save's mode again.
    if (::chmod(companion.c_str(), save.st_mode & 07777) == 0) continue;
    std::error_code ec;
    // Not ours to change: the index is rebuilt from the log, the log is not.
    if (std::string_view(suffix) == "-shm" && fs::remove(companion, ec)) continue;
    return failure(OpenError{false, "it cannot be written", "cannot write " + companion.string()});
  }
  return {};
}

PrefsDatabase::OpenStatus PrefsDatabase::open_file() {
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
  OpenStatus opened = rc == SQLITE_OK ? check_and_prepare() : OpenStatus(sqlite_error(rc));
  // SQLite quietly opens a file it may not write read-only; every save would
  // then fail until the game restarts. Treated as unwritable, it is retried.
  if (opened && sqlite3_db_readonly(db_.get(), "main") == 1)
    opened = failure(OpenError{false, "the file is read-only", ""});
  // A file that was read-only a moment ago can leave this process a
  // connection that opens for writing and then refuses every write; a write
  // transaction that is begun and dropped tells (a lock held elsewhere does not count).
  if (opened && (rc = begin_.run()) != SQLITE_DONE && (rc & 0xff) == SQLITE_READONLY)
    opened = failure(OpenError{false, "the file is read-only", ""});
  if (opened && sqlite3_get_autocommit(db_.get()) == 0) rollback_.run();
  if (!opened) {
    // Closing would checkpoint the WAL into a file that is about to be moved
    // aside; leave both as they are, for whoever looks at them later.
    if (opened.error().file_is_bad && db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
  }
  return opened;
}

Failure<PrefsDatabase::OpenError> PrefsDatabase::sqlite_error(int rc) const {
  return failure(OpenError{!is_machine_error(rc), describe_sqlite_error(db_.get(), rc), ""});
}

PrefsDatabase::OpenStatus PrefsDatabase::check_and_prepare() {
  sqlite3* db = db_.get();
  int rc;
  // Everything is checked before anything is written, so a bad file is moved
  // aside exactly as it was found.
  rebuildable_rows_.reset();
  std::string index_damage;
  {
    std::error_code ec;
    const auto size = fs::file_size(file_, ec);
    const bool full = !ec && wants_full_check(size);
    auto checked = check_integrity(db, full);
    if (!checked && !checked.error().damaged()) return sqlite_error(checked.error().sqlite_code);
    if (!checked && full) {
      // What only the full check sees (the indexes disagree with the table)
      // leaves every row readable: those are newer than any backup.
      if (auto quick = check_integrity(db, false); !quick)
        return quick.error().damaged() ? failure(OpenError{true, checked.error().problem, ""})
                                       : sqlite_error(quick.error().sqlite_code);
      index_damage = checked.error().problem;
    } else if (!checked) {
      return failure(OpenError{true, checked.error().problem, ""});
    }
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
    if (OpenStatus prepared = prepare_statements(); !prepared) return prepared;
    RowsRead read = read_pref_rows(select_all_);
    if (read.rc != SQLITE_DONE) return sqlite_error(read.rc);
    if (!read.skipped.empty() && read.rows.empty())
      return failure(OpenError{true, "every row is damaged (" + describe_skipped(read.skipped) + ")", ""});
    if (!read.skipped.empty() && !index_damage.empty())
      index_damage += "; " + describe_skipped(read.skipped);
    else if (!read.skipped.empty())
      log_.warn("preferences file " + file_.string() + ": " + describe_skipped(read.skipped) + "; kept the other " +
                std::to_string(read.rows.size()));
    staged_ = std::move(read.rows);
  }
  if (!index_damage.empty()) {
    if (!staged_->empty()) rebuildable_rows_ = std::move(*staged_);
    staged_.reset();
    return failure(OpenError{true, index_damage, ""});
  }

  {
    SqliteStatement wal;
    if ((rc = wal.prepare(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return sqlite_error(rc);
    if ((rc = wal.step()) != SQLITE_ROW) return sqlite_error(rc);
    if (wal.column_text(0) != "wal")
      return failure(OpenError{false, "cannot switch to WAL mode (the journal mode stays " + one_line(wal.column_text(0)) + ")", ""});
  }
  // WAL commits reach the kernel before COMMIT returns, so a killed process
  // loses nothing committed; NORMAL skips the per-commit fsync that only
  // guards against power loss (where WAL still keeps the file consistent).
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return sqlite_error(rc);
  if (!has_table) {
    if ((rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return sqlite_error(rc);
    if (OpenStatus prepared = prepare_statements(); !prepared) return prepared;
  }
  return read_stamp();
}

PrefsDatabase::OpenStatus PrefsDatabase::read_stamp() {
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
  return {};
}

PrefsDatabase::OpenStatus PrefsDatabase::prepare_statements() {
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
  return {};
}

PrefsDatabase::OpenStatus PrefsDatabase::create_fresh_file() {
  fs::path unused;
  if (OpenStatus built = build_fresh_file(); !built) return built;
  return install_new_file(false, unused);
}

PrefsDatabase::OpenStatus PrefsDatabase::build_fresh_file() {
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
  if (rc == SQLITE_OK) rc = sqlite3_close(db.get());
  if (rc != SQLITE_OK) {
    OpenError error{false, describe_sqlite_error(db.get(), rc), ""};
    db.reset();
    fs::remove(temp, ec);
    remove_companions(temp);
    return failure(std::move(error));
  }
  (void)db.release();
  return {};
}

PrefsDatabase::OpenStatus PrefsDatabase::install_new_file(bool set_aside_current, fs::path& moved_to) {
  const fs::path temp = with_suffix(file_, ".new");
  std::error_code ec;
  if (set_aside_current) {
    // The damaged file keeps its name until the new one is renamed over it.
    Result<fs::path> moved = set_file_aside(file_, true);
    if (!moved) {
      fs::remove(temp, ec);
      return failure(OpenError{false, "cannot move it aside: " + moved.error(), ""});
    }
    moved_to = std::move(*moved);
  }
  // A log left behind by the file it replaces would be replayed into it.
  remove_companions(file_);
  fs::rename(temp, file_, ec);
  if (ec) {
    fs::remove(temp, ec);
    return failure(OpenError{false, ec.message(), ""});
  }
  return {};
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
    Result<RowsRead> read = read_save_read_only(file_);
    if (read) {
      staged_ = std::move(read->rows);
      line += "; loaded the saved game without writing";
      if (!read->skipped.empty()) line += " (" + describe_skipped(read->skipped) + ")";
    } else {
      line += "; cannot read it either (" + read.error() + ")";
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
  OpenStatus opened = open_save();
  if (!opened && opened.error().file_is_bad) recover(opened.error().reason);
  else if (!opened) return false;  // still unwritable; warned already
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
  std::error_code ec;
  const bool missing = !fs::exists(fs::status(file_, ec));
  const std::string what =
      "preferences file " + file_.string() + (missing ? " is missing" : " cannot be read (" + reason + ")");
  if (rebuildable_rows_ && rebuild_from_rows(what)) return;
  std::string passed_over;
  for (const fs::path& backup : backups_.existing()) {
    Result<PrefRows> check = PrefsBackups::check(backup);
    if (!check) {
      passed_over += "; passed over the backup " + backup.string() + " (" + one_line(check.error()) + ")";
      continue;
    }
    fs::path moved_to;
    OpenStatus restored = restore_backup(backup, !missing, moved_to);
    if (!restored && restored.error().file_is_bad) {
      passed_over += "; passed over the backup " + backup.string() + " (" + restored.error().reason + ")";
      continue;
    }
    if (!restored) {
      // Nothing was changed: the damaged file, the backups and their order
      // wait for the disk or the folder. Meanwhile the player plays this
      // backup's game, and it is restored for real at the next try.
      staged_ = std::move(*check);
      wait_to_finish_recovery(what + passed_over + "; cannot restore the backup " + backup.string() + " yet (" +
                              restored.error().reason + ")");
      return;
    }
    waiting_to_reopen_ = false;
    warned_unmovable_ = false;
    log_.warn(what + passed_over + (missing ? "" : "; moved it aside to " + moved_to.string()) +
              " and restored the backup " + backup.string());
    notify(missing ? "Your save was missing and has been restored from its latest backup."
                   : "Your save was damaged and has been restored from its latest backup.");
    return;
  }
  fs::path moved_to;
  OpenStatus made = build_fresh_file();
  if (made) made = install_new_file(!missing, moved_to);
  if (made) made = open_file();
  if (!made) {
    wait_to_finish_recovery(what + passed_over + "; cannot create a new one (" + made.error().reason + ")");
    return;
  }
  waiting_to_reopen_ = false;
  warned_unmovable_ = false;
  log_.warn(what + passed_over + (missing ? "" : "; moved it aside to " + moved_to.string()) +
            " and started with empty preferences");
  notify(missing ? "Your save is missing and no backup could be read: a new game begins."
                 : "Your save was damaged and no backup could be read: a new game begins.");
}

void PrefsDatabase::wait_to_finish_recovery(const std::string& line) {
  // Tried again with every reopen; said once.
  waiting_to_reopen_ = true;
  if (warned_unmovable_) return;
  warned_unmovable_ = true;
  log_.warn(line + "; the game plays on from memory and finishes once it can write");
  notify("Your save cannot be restored right now. Play on: progress is kept while the game runs.");
}

PrefsDatabase::OpenStatus PrefsDatabase::restore_backup(const fs::path& backup, bool set_aside_current,
                                                           fs::path& moved_to) {
  const fs::path temp = with_suffix(file_, ".new");
  std::error_code ec;
  fs::remove(temp, ec);
  remove_companions(temp);
  if (auto copied = PrefsBackups::copy_database(backup, temp); !copied)
    return failure(OpenError{!copied.error().machine_fault, copied.error().reason, ""});
  // Only a whole copy is renamed in.
  if (Result<PrefRows> copy = PrefsBackups::check(temp); !copy) {
    fs::remove(temp, ec);
    return failure(OpenError{false, "its copy does not read back (" + copy.error() + ")", ""});
  }
  if (OpenStatus installed = install_new_file(set_aside_current, moved_to); !installed) return installed;
  return open_file();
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
