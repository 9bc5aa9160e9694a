#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/result.h"

namespace engine {

// One game per data folder: an flock on "gymtap.lock" in it, held for the
// life of the process and dropped by the kernel however the process ends
// (a kill never leaves a stale lock). The lock is a file of its own, not
// the save: SQLite's own locks on prefs.db must stay free for readers.
class InstanceLock final {
 public:
  static constexpr const char* kFileName = "gymtap.lock";

  // The held lock; it fails when another process holds it,
  // or when the lock file is a symbolic link or not a regular file (never
  // silently run unlocked). A folder where the lock file cannot be made
  // (read-only, missing, no locks) is locked by a file named after the
  // folder's identity in a private folder of the user's
  // ($XDG_RUNTIME_DIR/gymtap-locks-UID, else /tmp/gymtap-locks-UID). That
  // one is taken beside gymtap.lock too, when it can be, so a game started
  // while the folder was read-only still keeps out one started after.
  static Result<InstanceLock> acquire(const std::filesystem::path& data_dir);

  InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_), private_fd_(other.private_fd_) {
    other.fd_ = -1;
    other.private_fd_ = -1;
  }
  InstanceLock& operator=(InstanceLock&&) = delete;
  InstanceLock(const InstanceLock&) = delete;
  ~InstanceLock();
  bool held() const { return fd_ >= 0; }

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  static Result<InstanceLock> lock_fd(int fd, const std::filesystem::path& data_dir);
  int fd_;
  int private_fd_ = -1;  // the private folder's lock, also taken beside gymtap.lock
};

}  // namespace engine
