/*
 * Formats each message once and, under one mutex, hands it to standard error, the open file and a
 * bounded list in memory. The level filters only standard error. The query methods take the same
 * mutex, so they can run while another thread writes.
 */
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::size_t kKeptLines = 2000;  // enough for any test, bounded for long runs
}

const char* to_string(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "debug";
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
  }
  return "?";
}

Log::~Log() {
  if (file_ != nullptr) std::fclose(file_);
}

void Log::write(LogLevel level, std::string_view message) {
  std::string line = std::string(to_string(level)) + ": " + std::string(message);
  std::lock_guard lock(mutex_);
  if (level >= stderr_level_) std::fprintf(stderr, "gymtap %s\n", line.c_str());
  if (file_ != nullptr) {
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
  }
  // At 2000 lines the oldest 1000 go at once, so the remaining lines are shifted once per 1000
  // writes, not on each.
  if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
  lines_.push_back(std::move(line));
}

bool Log::open_file(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (file == nullptr) {
    // Must come before the lock: warn() takes the same mutex, which is not recursive. A file
    // opened earlier stays in use.
    warn("cannot open log file " + path.string());
    return false;
  }
  std::lock_guard lock(mutex_);
  if (file_ != nullptr) std::fclose(file_);
  file_ = file;
  return true;
}

void Log::set_stderr_level(LogLevel level) {
  std::lock_guard lock(mutex_);
  stderr_level_ = level;
}

std::vector<std::string> Log::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool Log::contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::clear_lines() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
