#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// One game per data folder: an flock on "gymtap.lock" in it, held for the
// life of the process and dropped by the kernel however the process ends
// (a kill never leaves a stale lock). The lock is a file of its own, not
// the save: SQLite's own locks on prefs.db must stay free for readers.
class InstanceLock final {
 public:
  static constexpr const char* kFileName = "gymtap.lock";

  // The held lock; nullopt with `error` set when another process holds it.
  // A folder where the lock file cannot even be made (read-only, missing)
  // gets an unheld lock: nothing can be saved there to fight over.
  static std::optional<InstanceLock> acquire(const std::filesystem::path& data_dir, std::string& error);

  InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstanceLock& operator=(InstanceLock&&) = delete;
  InstanceLock(const InstanceLock&) = delete;
  ~InstanceLock();
  bool held() const { return fd_ >= 0; }

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
