/*
 * Gives a database file an unused timestamped name, by hard link or rename, then moves its
 * companions to matching names. The main file goes first: when that fails, the companions have not
 * been touched.
 */
#include "engine/prefs/prefs_file_aside.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path with_suffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// A name counts as taken when a companion of it exists too, since moving ours there would
// overwrite it. Links are not followed, so a dangling one also counts.
bool taken(const fs::path& name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(name, ec))) return true;
  for (const char* companion : kCompanions)
    if (fs::exists(fs::symlink_status(with_suffix(name, companion), ec))) return true;
  return false;
}

}  // namespace

std::string file_timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
  return text;
}

namespace {

fs::path free_aside_name(const fs::path& file) {
  const std::string base = ".corrupt-" + file_timestamp();
  fs::path target = with_suffix(file, base);
  for (int n = 2; taken(target) && n < 1000; ++n) target = with_suffix(file, base + "-" + std::to_string(n));
  return target;
}

}  // namespace

Result<fs::path> move_file_aside(const fs::path& file) { return set_file_aside(file, false); }

Result<fs::path> set_file_aside(const fs::path& file, bool keep_in_place) {
  const fs::path target = free_aside_name(file);
  std::error_code ec;
  // A symbolic link is not a regular file here, so it is renamed itself, even with keep_in_place.
  const bool linked = keep_in_place && fs::is_regular_file(fs::symlink_status(file, ec)) &&
                      ::link(file.c_str(), target.c_str()) == 0;
  if (!linked) fs::rename(file, target, ec);
  if (ec) return failure(ec.message());
  // Companions move even when the main file keeps its name, or they would sit beside its
  // replacement.
  for (const char* companion : kCompanions) {
    fs::path from = with_suffix(file, companion);
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, with_suffix(target, companion), ec);
    if (ec) fs::remove(from, ec);
  }
  return target;
}

}  // namespace engine
