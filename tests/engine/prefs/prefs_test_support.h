#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace prefs_test {

namespace fs = std::filesystem;

// A fresh data folder per test, removed afterwards.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gymtap-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The faults these tests make on purpose would fill the test output.
    log_.set_stderr_level(engine::LogLevel::error);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path file() const { return dir_ / "prefs.db"; }
  fs::path backup(int n) const { return dir_ / ("prefs.db.backup-" + std::to_string(n)); }
  // Files moved aside in the data folder; their -wal, -shm and -journal
  // companions only when asked for.
  std::vector<fs::path> moved_aside_files(bool with_companions = false) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".corrupt-") == std::string::npos) continue;
      const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
      if (with_companions || !companion) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_;
  engine::Log log_;
};

inline std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_bytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A second, independent connection: sees only what reached the file.
class RawDb final {
 public:
  explicit RawDb(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
  }
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // False (no test failure) when SQLite refuses the statement.
  bool try_exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  void exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error != nullptr ? error : "?");
      sqlite3_free(error);
    }
  }
  // Leaves the write-ahead log as it is when this connection closes, as a crash would.
  void keep_wal_on_close() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
  // Changes whenever another connection commits to the file.
  int64_t data_version() { return integer("PRAGMA data_version"); }
  int64_t integer(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    int64_t result = -1;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      result = sqlite3_column_int64(stmt, 0);
    else
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return result;
  }
  // The stored value column of `key` as SQLite sees it: its type name and, for a real, its double.
  struct Cell {
    std::string type;
    double real = 0;
    std::string text;
  };
  Cell cell(const std::string& key) {
    Cell cell;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT typeof(value), value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      cell.type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      cell.real = sqlite3_column_double(stmt, 1);
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      if (text != nullptr) cell.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
    } else {
      cell.type = "missing";
    }
    sqlite3_finalize(stmt);
    return cell;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Money as the save file holds it, read past the game (whole dollars).
inline float saved_money(const fs::path& file) {
  RawDb raw(file);
  return static_cast<float>(raw.integer("SELECT CAST(value AS INTEGER) FROM prefs WHERE key = 'Money'"));
}

}  // namespace prefs_test
