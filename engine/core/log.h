#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { debug, info, warning, error };

// The platform log: standard error plus an optional file in the data folder.
// Lines are also kept in memory so tests can assert on what was said.
// Thread-safe: the advertising worker thread may log too.
class Log final {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void write(LogLevel level, std::string_view message);
  void debug(std::string_view message) { write(LogLevel::debug, message); }
  void info(std::string_view message) { write(LogLevel::info, message); }
  void warn(std::string_view message) { write(LogLevel::warning, message); }
  void error(std::string_view message) { write(LogLevel::error, message); }

  // The log file never grows past this: it is then renamed PATH.1 (the one
  // before it dropped) and a new one started, so the last two are kept.
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
  // Appends to this file from now on, each line stamped with the UTC time;
  // false (and a warning) if it cannot be opened. A file already at the cap
  // is rotated first.
  bool open_file(const std::filesystem::path& path, std::uintmax_t max_bytes = kMaxFileBytes);
  // Lines below this level are not printed to standard error (they still reach the file).
  void set_stderr_level(LogLevel level);

  std::vector<std::string> lines() const;  // "level: message", oldest first
  bool contains(std::string_view fragment) const;
  void clear_lines();

 private:
  mutable std::mutex mutex_;
  void open_locked();
  void rotate_locked();

  std::FILE* file_ = nullptr;
  std::filesystem::path file_path_;
  std::uintmax_t file_bytes_ = 0, max_file_bytes_ = kMaxFileBytes;
  LogLevel stderr_level_ = LogLevel::info;
  std::vector<std::string> lines_;
};

const char* to_string(LogLevel level);

}  // namespace engine
