#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

class Log;

// What the game services keep for the player: the best score per leaderboard
// and the unlocked achievements.
struct ServicesRecord {
  std::map<std::string, std::int64_t, std::less<>> best_scores;
  std::set<std::string, std::less<>> unlocked;
};

// The game services' own save, "services.db" in the data folder (SQLite, WAL).
// Each change is written at once in its own statement: changes are rare (a new
// best or a first unlock) and each is complete on its own.
//
// A file that cannot be read is moved aside (services.db.corrupt-<time>) with
// one warning and a fresh one is started. When no file can be used the
// session keeps its record in memory only.
class ServicesDatabase final {
 public:
  static constexpr const char* kFileName = "services.db";

  // An empty folder keeps everything in memory (tests, and runs without a data folder).
  ServicesDatabase(const std::filesystem::path& data_dir, Log& log);
  ~ServicesDatabase();
  ServicesDatabase(const ServicesDatabase&) = delete;
  ServicesDatabase& operator=(const ServicesDatabase&) = delete;

  // What was saved before this session.
  const ServicesRecord& saved() const { return saved_; }

  // Keeps the larger of the saved and the given score. False when the write failed.
  bool save_score(std::string_view leaderboard, std::int64_t score);
  bool save_unlock(std::string_view achievement);

  bool is_open() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  struct OpenError {
    bool file_is_bad;
    std::string reason;
  };
  using OpenStatus = Result<void, OpenError>;
  OpenStatus open(const char* location);
  OpenStatus read_all();
  // The session's record in memory only, when no file can be used.
  void open_in_memory();
  void close();

  std::filesystem::path file_;
  Log& log_;
  SqliteConnection db_;
  SqliteStatement select_scores_;
  SqliteStatement select_unlocked_;
  SqliteStatement upsert_score_;
  SqliteStatement insert_unlock_;
  ServicesRecord saved_;
};

}  // namespace engine
