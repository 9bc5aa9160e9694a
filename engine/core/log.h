#pragma once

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

  // Appends to this file from now on; false (and a warning) if it cannot be opened.
  bool open_file(const std::filesystem::path& path);
  // Lines below this level are not printed to standard error (they still reach the file).
  void set_stderr_level(LogLevel level);

  std::vector<std::string> lines() const;  // "level: message", oldest first
  bool contains(std::string_view fragment) const;
  void clear_lines();

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  LogLevel stderr_level_ = LogLevel::info;
  std::vector<std::string> lines_;
};

const char* to_string(LogLevel level);

}  // namespace engine
