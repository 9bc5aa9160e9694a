#include "engine/runtime/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;  // no FIFO may stall the start

// The folder for locks of folders that cannot hold their own: the user's
// runtime folder, else a private one under /tmp. Empty when neither can be
// trusted (not a folder of ours, open to others).
fs::path private_lock_folder() {
  fs::path base;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') base = runtime;
  else base = "/tmp";
  const fs::path folder = base / ("gymtap-locks-" + std::to_string(::getuid()));
  ::mkdir(folder.c_str(), 0700);
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
    return {};
  return folder;
}

// The name of a data folder's lock there: the folder's identity on disk, so
// every spelling of its path meets the same lock.
std::string lock_name_for(const fs::path& data_dir) {
  struct stat st {};
  if (::stat(data_dir.c_str(), &st) == 0)
    return std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + ".lock";
  std::error_code ec;
  const fs::path spelled = fs::weakly_canonical(fs::absolute(data_dir, ec), ec);
  return "path-" + std::to_string(std::hash<std::string>{}(spelled.string())) + ".lock";
}

}  // namespace

Result<InstanceLock> InstanceLock::lock_fd(int fd, const fs::path& data_dir) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return InstanceLock(fd);
  const int code = errno;
  ::close(fd);
  if (code == EWOULDBLOCK) return failure("another gymtap is already running on the data folder " + data_dir.string());
  return failure("cannot lock the data folder " + data_dir.string() + " (" + std::strerror(code) + ")");
}

Result<InstanceLock> InstanceLock::acquire(const fs::path& data_dir) {
  const fs::path file = data_dir / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(file.c_str(), O_RDONLY | kOpenFlags);  // a read-only folder that has one
  if (fd < 0 && errno == ELOOP)
    return failure("the lock file " + file.string() + " is a symbolic link; remove it and start again");
  if (fd < 0 && errno != ENOENT && errno != EACCES && errno != EROFS && errno != EPERM && errno != ENOTDIR)
    return failure("cannot open the lock file " + file.string() + " (" + std::strerror(errno) + ")");
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return failure("the lock file " + file.string() + " is not a regular file; remove it and start again");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // A game that started while the folder was read-only holds only the
      // private lock: it is taken too, so that one keeps this one out.
      InstanceLock held(fd);
      const fs::path folder = private_lock_folder();
      if (folder.empty()) return held;
      const int second = ::open((folder / lock_name_for(data_dir)).c_str(), O_RDWR | O_CREAT | kOpenFlags, 0600);
      if (second < 0) return held;
      if (::flock(second, LOCK_EX | LOCK_NB) == 0) {
        held.private_fd_ = second;
        return held;
      }
      const int code = errno;
      ::close(second);
      if (code != EWOULDBLOCK) return held;
      return failure("another gymtap is already running on the data folder " + data_dir.string());
    }
    if (errno == EWOULDBLOCK) return lock_fd(fd, data_dir);  // says who holds it
    ::close(fd);  // a file system without locks: the private folder's lock stands in
  }
  // The folder cannot hold a lock (read-only, not made yet, no locks there):
  // a second game must still be kept out, so the lock goes in a private
  // folder of this user's, named after the data folder.
  const fs::path folder = private_lock_folder();
  if (folder.empty())
    return failure("cannot make a lock for the data folder " + data_dir.string() + " (no private folder for it)");
  const fs::path stand_in = folder / lock_name_for(data_dir);
  fd = ::open(stand_in.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0600);
  if (fd < 0)
    return failure("cannot make a lock for the data folder " + data_dir.string() + " (" + std::strerror(errno) + ")");
  return lock_fd(fd, data_dir);
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
  if (private_fd_ >= 0) ::close(private_fd_);
}

}  // namespace engine
