#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/result.h"
#include "engine/prefs/pref_rows.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_backups.h"
#include "engine/prefs/prefs_file_aside.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

// Keeps the preference store in "prefs.db" in the data folder (SQLite, WAL).
//
// Changes are written only at frame boundaries, all of a frame's changes in
// one transaction, so a purchase is never half-saved: a run killed at any
// moment reopens to the state of some frame boundary. While the store keeps
// changing, commits happen at most once per commit interval of the clock the
// caller passes (the session passes the monotonic wall clock, so a headless
// run at thousands of times real speed commits as often as a player's game);
// flush() writes at once. Nothing is written while nothing changes.
//
// What can go wrong, and what happens:
// - A damaged row is left out and logged; the rest of the save loads.
// - A file that is missing, empty or cannot be read at all (or whose every
//   row is damaged) is set aside (prefs.db.corrupt-<time>) and replaced by
//   the newest backup that holds a game, else by an empty save; one warning
//   says which. Damage only the full integrity check sees keeps every row
//   readable: they go into a new save. The replacement is whole before it is
//   renamed over the old file, so a kill leaves one or the other; a machine
//   fault on the way changes nothing and is retried.
// - A file that cannot be written (read-only, locked, a full disk, a folder
//   that cannot be made) is read without writing; the game plays on from
//   memory and the file is tried again every few seconds.
// - A write that fails keeps the changes pending for the next boundary and
//   warns once (a full disk first checkpoints the log to free room); a file
//   that turns out malformed while saving is moved aside and the game is
//   written from memory into a new one.
// - A write-ahead log that is not this save's is set aside, never replayed.
// The player hears of these through the notice handler, once each.
class PrefsDatabase final {
 public:
  static constexpr double kDefaultCommitInterval = 0.25;  // seconds
  static constexpr double kDefaultBackupInterval = 300;   // seconds
  static constexpr double kReopenInterval = 2;            // seconds between tries of an unwritable file

  // Creates the folder if needed and opens (or creates) the file.
  PrefsDatabase(std::filesystem::path data_dir, Log& log);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Replaces the store's contents with what is saved; nothing is left pending.
  void load_into(PreferenceStore& store);

  // Called after every frame with a monotonic clock in seconds.
  void frame_boundary(PreferenceStore& store, double now_seconds);
  // Whether this frame's boundary would use the clock at all: there are
  // changes to time, or backups are not yet counted from a first boundary.
  // A frame that changed nothing need not read the clock.
  bool boundary_needs_clock(const PreferenceStore& store) const {
    return !last_backup_time_ || store.has_unsaved_changes();
  }
  // Writes pending changes now. True when nothing is left pending.
  bool flush(PreferenceStore& store);
  // A new backup, when anything was committed since the last one and the
  // save passes the full integrity check. A save found damaged is not backed
  // up; given the store (which holds the whole game), it is set aside and the
  // game written from memory into a new one, which is backed up. True when a
  // backup was made.
  bool back_up(PreferenceStore* memory = nullptr);
  // Replaces the whole save with `rows` in one transaction, after backing up
  // what it replaces; fails, with nothing changed, otherwise.
  Status replace_all(const PrefRows& rows);

  // What the player should be told (on screen); notices raised before a
  // handler is set are handed to it when it is.
  void set_notice_handler(std::function<void(const std::string&)> handler);

  void set_commit_interval(double seconds) { commit_interval_ = seconds; }
  double commit_interval() const { return commit_interval_; }
  void set_backup_interval(double seconds) { backup_interval_ = seconds; }

  const std::filesystem::path& file() const { return file_; }
  const PrefsBackups& backups() const { return backups_; }
  // False while the file cannot be written: the session runs from memory.
  bool is_open() const { return db_ != nullptr; }
  // True between a failed write and the next successful one.
  bool save_failing() const { return save_failing_; }
  uint64_t commits() const { return commits_; }

 private:
  struct OpenError {
    bool file_is_bad;  // the file's fault (move it aside) rather than the machine's
    std::string reason;
    std::string what;  // for the machine's faults: what could not be done
  };
  using OpenStatus = Result<void, OpenError>;

  OpenStatus open_save();
  OpenStatus open_file();
  OpenStatus check_and_prepare();
  OpenStatus prepare_statements();
  OpenStatus read_stamp();
  Failure<OpenError> sqlite_error(int rc) const;
  OpenStatus create_fresh_file();
  OpenStatus build_fresh_file();
  // prefs.db.new holding `rows`, ready to be renamed in.
  template <class Rows>
  OpenStatus build_file_holding(const Rows& rows);
  // Renames prefs.db.new over the save, after setting the old one aside when asked.
  OpenStatus install_new_file(bool set_aside_current, std::filesystem::path& moved_to);
  OpenStatus repair_companion_modes();
  void wait_to_finish_recovery(const std::string& line);
  // Damage only the full check sees, with every row readable: the rows go
  // into a new save. False when that cannot be done (then the backups).
  bool rebuild_from_rows(const std::string& what);
  void set_aside_stray_wal(const std::string& reason);
  void close();
  // The file is unreadable or missing: puts the newest backup that holds a
  // game (or, with none, an empty save) in its place, the damaged file set
  // aside; logs the one line. A machine fault on the way changes nothing and
  // is retried with every reopen.
  void recover(const std::string& reason);
  OpenStatus restore_backup(const std::filesystem::path& backup, bool set_aside_current, std::filesystem::path& moved_to);
  // The file cannot be written: reads it without writing, to retry later.
  void read_without_writing(const OpenError& error);
  bool reopen(std::optional<double> now);
  bool commit(PreferenceStore& store);
  bool write_changes(PreferenceStore& store, int& rc);
  bool stamp_and_commit(int& rc);
  template <class Rows>
  bool write_everything(const Rows& rows, int& rc);
  void rewrite_from_memory(PreferenceStore& store, const std::string& reason);
  void notify(const std::string& text);

  std::filesystem::path data_dir_;
  std::filesystem::path file_;
  Log& log_;
  PrefsBackups backups_;
  SqliteConnection db_;
  SqliteStatement select_all_, upsert_, delete_one_, delete_all_, begin_, commit_, rollback_;
  // Rows read (and checked) while opening, handed over by the first load_into.
  std::optional<PrefRows> staged_;
  // The rows of a save whose only damage is in its indexes, for recover().
  std::optional<PrefRows> rebuildable_rows_;

  double commit_interval_ = kDefaultCommitInterval;
  double backup_interval_ = kDefaultBackupInterval;
  std::optional<double> last_commit_time_;
  std::optional<double> last_backup_time_;
  std::optional<double> last_reopen_time_;
  bool waiting_to_reopen_ = false;
  bool warned_unmovable_ = false;
  bool save_failing_ = false;
  uint32_t commit_stamp_ = 0;
  uint64_t commits_ = 0;
  uint64_t commits_backed_up_ = 0;
  std::function<void(const std::string&)> notice_handler_;
  std::vector<std::string> pending_notices_;
};

}  // namespace engine
