#pragma once

#include <cstdint>
#include <string>

namespace test_support {

// A SQLite file system that fails writes on demand, laid over the real one
// and made the default while it lives, so the code under test runs unchanged.
// It stands in for a bad or full disk, which tests cannot make for real.
class FaultyVfs final {
 public:
  enum class Fault {
    none,
    io_error,   // every write fails as EIO does (SQLITE_IOERR_WRITE)
    disk_full,  // a write that grows the folder past the quota fails as ENOSPC does (SQLITE_FULL)
  };

  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  // Only files whose path starts with `prefix` are affected.
  void set_fault(Fault fault, std::string prefix = "/") ;
  // For disk_full: the bytes all files in the folder of the written file may hold.
  void set_quota(std::uint64_t bytes);
  std::uint64_t failed_writes() const;
};

}  // namespace test_support
