// Writing: commits at frame boundaries, what a failed write does, backups, and
// replacing the whole save.
#include <system_error>

#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_file_aside.h"
#include "engine/prefs/prefs_integrity.h"
#include "engine/prefs/prefs_row_codec.h"

namespace engine {

namespace {

bool is_malformed(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

}  // namespace

void PrefsDatabase::frame_boundary(PreferenceStore& store, double now_seconds) {
  if (!last_backup_time_ || now_seconds < *last_backup_time_) last_backup_time_ = now_seconds;
  if (!store.has_unsaved_changes()) return;
  if (!db_ && !(waiting_to_reopen_ && reopen(now_seconds))) return;
  // A clock that went backwards (a relaunch) does not hold writes back.
  if (last_commit_time_ && now_seconds >= *last_commit_time_ && now_seconds - *last_commit_time_ < commit_interval_)
    return;
  if (!commit(store)) return;
  last_commit_time_ = now_seconds;
  if (now_seconds - *last_backup_time_ >= backup_interval_) {
    back_up(&store);
    last_backup_time_ = now_seconds;
  }
}

bool PrefsDatabase::flush(PreferenceStore& store) {
  if (!store.has_unsaved_changes()) return true;
  if (!db_ && waiting_to_reopen_) reopen(std::nullopt);
  if (db_) commit(store);
  return !store.has_unsaved_changes();
}

bool PrefsDatabase::back_up(PreferenceStore* memory) {
  if (!db_ || commits_ == commits_backed_up_) return false;
  // A backup is only ever made of a sound save: a damaged one would push a good copy out.
  std::error_code ec;
  const auto size = std::filesystem::file_size(file_, ec);
  if (auto checked = check_integrity(db_.get(), !ec && wants_full_check(size)); !checked) {
    const std::string& problem = checked.error().problem;
    if (!checked.error().damaged() && !is_malformed(checked.error().sqlite_code)) {
      log_.warn("cannot back up " + file_.string() + " (" + problem + ")");
      return false;
    }
    log_.warn("did not back up " + file_.string() + ": the full check found it " + problem);
    if (memory == nullptr) return false;
    // Memory holds the whole game: it goes into a new file, and that is backed up.
    rewrite_from_memory(*memory, problem);
    if (!db_ || commits_ == commits_backed_up_) return false;
  }
  if (Status made = backups_.make(db_.get()); !made) {
    log_.warn("cannot back up " + file_.string() + " (" + made.error() + ")");
    return false;
  }
  commits_backed_up_ = commits_;
  return true;
}

template <class Rows>
bool PrefsDatabase::write_everything(const Rows& rows, int& rc) {
  if ((rc = begin_.run()) != SQLITE_DONE) return false;
  if ((rc = delete_all_.run()) != SQLITE_DONE) return false;
  for (const auto& row : rows) {
    upsert_.bind_text(1, row.key);
    bind_pref_value(upsert_, 2, 3, row.value);
    if ((rc = upsert_.run()) != SQLITE_DONE) return false;
  }
  return stamp_and_commit(rc);
}

template <class Rows>
PrefsDatabase::OpenStatus PrefsDatabase::build_file_holding(const Rows& rows) {
  if (OpenStatus built = build_fresh_file(); !built) return built;
  // Filled before it is renamed in: a kill never leaves an empty save in
  // place of a game.
  std::filesystem::path temp = file_;
  temp += ".new";
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  SqliteConnection db(raw);
  SqliteStatement insert;
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = insert.prepare(db.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, ?2, ?3)");
  for (auto it = rows.begin(); rc == SQLITE_OK && it != rows.end(); ++it) {
    insert.bind_text(1, it->key);
    bind_pref_value(insert, 2, 3, it->value);
    if ((rc = insert.run()) == SQLITE_DONE) rc = SQLITE_OK;
  }
  insert = SqliteStatement();
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), "PRAGMA user_version = 1; COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_close(db.get());
  if (rc != SQLITE_OK) {
    OpenError error{!is_machine_error(rc), describe_sqlite_error(db.get(), rc), ""};
    db.reset();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      std::filesystem::path leftover = temp;
      leftover += suffix;
      std::filesystem::remove(leftover, ec);
    }
    return failure(std::move(error));
  }
  (void)db.release();
  return {};
}

bool PrefsDatabase::stamp_and_commit(int& rc) {
  // Every transaction carries page 1 with the save's stamp, so a log can be
  // told to be this save's before it is replayed (see prefs_wal_check.h).
  const std::string stamp = "PRAGMA user_version = " + std::to_string(commit_stamp_ + 1);
  if ((rc = sqlite3_exec(db_.get(), stamp.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return false;
  if ((rc = commit_.run()) != SQLITE_DONE) return false;
  ++commit_stamp_;
  return true;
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
  return stamp_and_commit(rc);
}

bool PrefsDatabase::commit(PreferenceStore& store) {
  int rc = SQLITE_OK;
  bool written = write_changes(store, rc);
  if (!written && sqlite3_get_autocommit(db_.get()) == 0) rollback_.run();
  if (!written && (rc & 0xff) == SQLITE_FULL) {
    // The log may hold pages the file already has: moving them in and
    // truncating it frees room, often enough for this commit.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    written = write_changes(store, rc);
    if (!written && sqlite3_get_autocommit(db_.get()) == 0) rollback_.run();
  }
  if (!written && is_malformed(rc)) {
    // Retrying a malformed file fails forever; memory holds the whole game.
    rewrite_from_memory(store, describe_sqlite_error(db_.get(), rc));
    return !store.has_unsaved_changes();
  }
  if (!written) {
    const std::string reason = describe_sqlite_error(db_.get(), rc);
    if ((rc & 0xff) == SQLITE_READONLY) {
      // This connection will never write (the file was opened while it could
      // not be written); a new one is tried every few seconds instead.
      close();
      waiting_to_reopen_ = true;
    }
    if (!save_failing_) {
      save_failing_ = true;
      log_.warn("cannot save preferences to " + file_.string() + " (" + reason +
                "); the game keeps them in memory and retries at every frame");
      notify((rc & 0xff) == SQLITE_FULL
                 ? "The disk is full: the game cannot be saved. Play on: it is saved once there is room."
                 : "The game cannot be saved right now. Play on: it is saved as soon as it can be.");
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

void PrefsDatabase::rewrite_from_memory(PreferenceStore& store, const std::string& reason) {
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
  const std::string what = "preferences file " + file_.string() + " went bad while saving (" + reason + ")";
  std::filesystem::path moved_to;
  OpenStatus made = build_file_holding(store.entries());
  if (made) made = install_new_file(true, moved_to);
  if (made) made = open_file();
  staged_.reset();
  if (!made) {
    close();
    waiting_to_reopen_ = true;
    log_.warn(what + "; cannot write a new one (" + made.error().reason + "); the game plays on from memory");
    return;
  }
  store.mark_saved();
  ++commits_;
  save_failing_ = false;
  log_.warn(what + "; moved it aside to " + moved_to.string() + " and wrote the game from memory into a new one");
}

bool PrefsDatabase::rebuild_from_rows(const std::string& what) {
  PrefRows rows = std::move(*rebuildable_rows_);
  rebuildable_rows_.reset();
  std::filesystem::path moved_to;
  OpenStatus made = build_file_holding(rows);
  if (made) made = install_new_file(true, moved_to);
  if (made) made = open_file();
  if (!made && made.error().file_is_bad) return false;  // the backups, then
  staged_ = std::move(rows);
  if (!made) {
    wait_to_finish_recovery(what + "; cannot write its rows into a new save yet (" + made.error().reason + ")");
    return true;
  }
  ++commits_;
  waiting_to_reopen_ = false;
  warned_unmovable_ = false;
  log_.warn(what + "; its " + std::to_string(staged_->size()) + " rows all read: moved it aside to " +
            moved_to.string() + " and wrote them into a new save");
  return true;
}

Status PrefsDatabase::replace_all(const PrefRows& rows) {
  if (!db_) return failure("the save " + file_.string() + " cannot be written");
  // Always a copy of what is replaced, even when nothing was played this run.
  if (Status made = backups_.make(db_.get()); !made)
    return failure("cannot back up " + file_.string() + " before replacing it: " + made.error());
  int rc = SQLITE_OK;
  if (!write_everything(rows, rc)) {
    const std::string reason = describe_sqlite_error(db_.get(), rc);
    if (sqlite3_get_autocommit(db_.get()) == 0) rollback_.run();
    return failure("cannot write " + file_.string() + ": " + reason);
  }
  ++commits_;
  commits_backed_up_ = commits_;
  return {};
}

}  // namespace engine
