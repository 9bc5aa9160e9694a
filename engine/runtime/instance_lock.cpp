/*
 * Takes a non-blocking exclusive flock on a file in the data folder; only a lock held elsewhere
 * refuses the caller.
 */
#include "engine/runtime/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<InstanceLock> InstanceLock::acquire(const std::filesystem::path& data_dir, std::string& error) {
  const std::filesystem::path file = data_dir / kFileName;
  // O_CLOEXEC keeps the descriptor, and so the lock, from programs this process starts.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a read-only folder that has one
  if (fd < 0) return InstanceLock(-1);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, as close may overwrite errno.
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) {
      error = "another gymtap is already running on the data folder " + data_dir.string();
      return std::nullopt;
    }
    return InstanceLock(-1);  // a file system without locks: run as before
  }
  return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
  // Closing drops the lock; a moved-from object holds -1.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
