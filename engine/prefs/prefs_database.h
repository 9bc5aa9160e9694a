#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

// Keeps the preference store in "prefs.db" in the data folder (SQLite, WAL).
//
// Changes are written only at frame boundaries, all of a frame's changes in
// one transaction, so a purchase is never half-saved: a run killed at any
// moment reopens to the state of some frame boundary. While the store keeps
// changing, commits happen at most once per commit interval; flush() writes
// at once. Nothing is written while nothing changes.
//
// A file that cannot be read is moved aside (prefs.db.corrupt-<time>) with
// one warning, and the game starts with an empty store. A write that fails
// keeps the changes pending for the next boundary, warns once, and the game
// runs on from memory; the first success after that logs one line.
class PrefsDatabase final {
 public:
  static constexpr double kDefaultCommitInterval = 0.25;  // seconds

  // Creates the folder if needed and opens (or creates) the file.
  PrefsDatabase(std::filesystem::path data_dir, Log& log);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Replaces the store's contents with what is saved; nothing is left pending.
  void load_into(PreferenceStore& store);

  // Called after every frame with the game's clock.
  void frame_boundary(PreferenceStore& store, double now_seconds);
  // Writes pending changes now. True when nothing is left pending.
  bool flush(PreferenceStore& store);

  void set_commit_interval(double seconds) { commit_interval_ = seconds; }
  double commit_interval() const { return commit_interval_; }

  const std::filesystem::path& file() const { return file_; }
  // False when the file could not be used at all: the session runs from memory.
  bool is_open() const { return db_ != nullptr; }
  // True between a failed write and the next successful one.
  bool save_failing() const { return save_failing_; }
  uint64_t commits() const { return commits_; }

 private:
  struct OpenError {
    bool file_is_bad;  // the file's fault (move it aside) rather than the machine's
    std::string reason;
  };

  using Row = std::pair<std::string, PrefValue>;

  std::optional<OpenError> open_file();
  std::optional<OpenError> check_and_prepare();
  std::optional<OpenError> prepare_statements();
  OpenError sqlite_error(int rc) const;
  std::optional<OpenError> create_fresh_file();
  void close();
  // Moves the unreadable file aside and opens a fresh one; logs the one line.
  void start_fresh(const std::string& reason);
  void give_up(const std::string& what, const std::string& reason);
  // Reads and checks every row.
  std::optional<OpenError> read_rows(std::vector<Row>& rows);
  bool commit(PreferenceStore& store);
  bool write_changes(PreferenceStore& store, int& rc);

  std::filesystem::path data_dir_;
  std::filesystem::path file_;
  Log& log_;
  SqliteConnection db_;
  SqliteStatement select_all_, upsert_, delete_one_, delete_all_, begin_, commit_, rollback_;
  // Rows read (and checked) while opening, handed over by the first load_into.
  std::optional<std::vector<Row>> staged_;

  double commit_interval_ = kDefaultCommitInterval;
  std::optional<double> last_commit_time_;
  bool save_failing_ = false;
  uint64_t commits_ = 0;
};

}  // namespace engine
