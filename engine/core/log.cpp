/*
 * Turns each message into one "level: message" line and sends it to up to three places: standard
 * error, a size-capped file and a list in memory. The methods share one mutex; open_locked and
 * rotate_locked take no lock themselves and rely on their caller holding it. Until open_file
 * succeeds, lines reach only standard error and memory.
 */
#include "engine/core/log.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
constexpr std::size_t kKeptLines = 2000;  // enough for any test, bounded for long runs

// "2026-12-31T13:58:01.123Z ": when a line was written, in UTC.
std::string timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  // strftime returned 19, the characters it wrote, so the milliseconds start over its terminating
  // null; 7 is padded to 007.
  std::snprintf(text + n, sizeof text - n, ".%03dZ ", static_cast<int>(millis));
  return text;
}
}  // namespace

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
    const std::string stamped = timestamp() + line + "\n";
    // Checked before writing: with a cap of 100 and 90 bytes in the file, a 20-byte line would
    // make 110, so it goes into the next file. The test for above zero lets a line longer than the
    // cap into an empty file, where rotating would gain nothing.
    if (file_bytes_ + stamped.size() > max_file_bytes_ && file_bytes_ > 0) rotate_locked();
    if (file_ != nullptr) {
      std::fputs(stamped.c_str(), file_);
      std::fflush(file_);
      file_bytes_ += stamped.size();
    }
  }
  // Dropping the oldest 1000 together means the vector is shifted once per thousand lines, not on
  // each one.
  if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
  lines_.push_back(std::move(line));
}

bool Log::open_file(const std::filesystem::path& path, std::uintmax_t max_bytes) {
  {
    std::lock_guard lock(mutex_);
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    file_path_ = path;
    max_file_bytes_ = max_bytes;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    file_bytes_ = ec ? 0 : size;
    if (file_bytes_ >= max_file_bytes_) rotate_locked();
    else open_locked();
  }
  if (file_ == nullptr) {
    // Called after the lock is released, because write takes the same non-recursive mutex.
    warn("cannot open log file " + path.string());
    return false;
  }
  return true;
}

void Log::open_locked() { file_ = std::fopen(file_path_.c_str(), "a"); }

void Log::rotate_locked() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::rename(file_path_, std::filesystem::path(file_path_.string() + ".1"), ec);
  // Could not rename (a read-only folder): start the file afresh rather than grow it.
  file_ = std::fopen(file_path_.c_str(), ec ? "w" : "a");
  file_bytes_ = 0;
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
