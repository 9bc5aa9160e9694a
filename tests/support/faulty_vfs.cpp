/*
 * Wraps SQLite's "unix" VFS so that chosen writes and truncates fail while everything else is
 * forwarded. The constructor fills a function table and registers it as the default; from then on
 * x_open gives each file a wrapper whose method table leads to the x_ functions here. x_write and
 * x_truncate ask fault_for, which reads the fault, prefix and quota last set on FaultyVfs. Those
 * settings and the failure count live in one static State, because SQLite's callbacks receive no
 * FaultyVfs object.
 */
#include "tests/support/faulty_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace test_support {

namespace {

struct State {
  std::mutex mutex;
  FaultyVfs::Fault fault = FaultyVfs::Fault::none;
  std::string prefix = "/";
  std::uint64_t quota = 0;
  // Atomic because the hooks raise it after fault_for has released the mutex.
  std::atomic<std::uint64_t> failed{0};
};

State& state() {
  static State s;
  return s;
}

// Set by the constructor before SQLite can call any function below; the forwarding calls rely on
// it.
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs faulty_vfs;

// SQLite hands out raw memory of szOsFile bytes, with this header at the front and the real VFS's
// file object right behind it. `base` must stay the first member, because as_faulty casts SQLite's
// pointer straight to this type. With 8-byte pointers the header takes 16 bytes, so real() points
// at byte 16.
struct FaultyFile {
  sqlite3_file base;
  // A plain pointer because SQLite runs no constructor or destructor on this memory: x_open
  // allocates it and x_close frees it. Null for a file opened without a name, which fault_for then
  // leaves alone.
  std::string* path;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile* as_faulty(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file); }

// Counts regular files directly in the folder, not those in subfolders. A folder that can't be
// read counts as empty.
std::uint64_t folder_bytes(const std::filesystem::path& folder) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) total += entry.file_size(ec);
  return total;
}

// The SQLite code for this write, or SQLITE_OK to let it through.
int fault_for(FaultyFile* file, sqlite3_int64 end) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  if (s.fault == FaultyVfs::Fault::none || file->path == nullptr || file->path->rfind(s.prefix, 0) != 0) return SQLITE_OK;
  if (s.fault == FaultyVfs::Fault::io_error) return SQLITE_IOERR_WRITE;
  sqlite3_int64 size = 0;
  // If the size can't be read, the file counts as empty and the whole range up to `end` as growth.
  if (file->real()->pMethods->xFileSize(file->real(), &size) != SQLITE_OK) size = 0;
  // Overwriting existing bytes needs no new space, so it succeeds even with the quota used up.
  if (end <= size) return SQLITE_OK;
  const std::filesystem::path folder = std::filesystem::path(*file->path).parent_path();
  // With 8192 bytes in the folder and a quota of 10000, growing a file from 4096 to 8192 would
  // make 12288 and fails; a quota of 12288 would just let it through.
  if (folder_bytes(folder) + static_cast<std::uint64_t>(end - size) <= s.quota) return SQLITE_OK;
  return SQLITE_FULL;
}

int x_close(sqlite3_file* file) {
  FaultyFile* f = as_faulty(file);
  // The result is kept first so that the path is freed whether or not the real close succeeds.
  int rc = f->real()->pMethods != nullptr ? f->real()->pMethods->xClose(f->real()) : SQLITE_OK;
  delete f->path;
  f->path = nullptr;
  return rc;
}
int x_read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return as_faulty(file)->real()->pMethods->xRead(as_faulty(file)->real(), data, amount, offset);
}
int x_write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  FaultyFile* f = as_faulty(file);
  if (int rc = fault_for(f, offset + amount); rc != SQLITE_OK) {
    ++state().failed;
    return rc;
  }
  return f->real()->pMethods->xWrite(f->real(), data, amount, offset);
}
// Fails only under io_error; under disk_full a truncate goes through. The 0 passed as `end` has no
// effect for io_error, which fault_for answers before it looks at sizes.
int x_truncate(sqlite3_file* file, sqlite3_int64 size) {
  FaultyFile* f = as_faulty(file);
  if (state().fault == FaultyVfs::Fault::io_error && fault_for(f, 0) != SQLITE_OK) {
    // Failed truncates count in failed_writes() too.
    ++state().failed;
    return SQLITE_IOERR_TRUNCATE;
  }
  return f->real()->pMethods->xTruncate(f->real(), size);
}
// Forwarded even under io_error, so the failure shows in the write and not in the sync.
int x_sync(sqlite3_file* file, int flags) { return as_faulty(file)->real()->pMethods->xSync(as_faulty(file)->real(), flags); }
int x_file_size(sqlite3_file* file, sqlite3_int64* size) {
  return as_faulty(file)->real()->pMethods->xFileSize(as_faulty(file)->real(), size);
}
int x_lock(sqlite3_file* file, int level) { return as_faulty(file)->real()->pMethods->xLock(as_faulty(file)->real(), level); }
int x_unlock(sqlite3_file* file, int level) { return as_faulty(file)->real()->pMethods->xUnlock(as_faulty(file)->real(), level); }
int x_check_reserved_lock(sqlite3_file* file, int* out) {
  return as_faulty(file)->real()->pMethods->xCheckReservedLock(as_faulty(file)->real(), out);
}
int x_file_control(sqlite3_file* file, int op, void* arg) {
  return as_faulty(file)->real()->pMethods->xFileControl(as_faulty(file)->real(), op, arg);
}
int x_sector_size(sqlite3_file* file) { return as_faulty(file)->real()->pMethods->xSectorSize(as_faulty(file)->real()); }
int x_device_characteristics(sqlite3_file* file) {
  return as_faulty(file)->real()->pMethods->xDeviceCharacteristics(as_faulty(file)->real());
}
// WAL mode's shared memory goes straight to the real file: changes made through the mapping don't
// pass x_write and are never failed or counted.
int x_shm_map(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return as_faulty(file)->real()->pMethods->xShmMap(as_faulty(file)->real(), page, size, extend, out);
}
int x_shm_lock(sqlite3_file* file, int offset, int n, int flags) {
  return as_faulty(file)->real()->pMethods->xShmLock(as_faulty(file)->real(), offset, n, flags);
}
void x_shm_barrier(sqlite3_file* file) { as_faulty(file)->real()->pMethods->xShmBarrier(as_faulty(file)->real()); }
int x_shm_unmap(sqlite3_file* file, int remove) {
  return as_faulty(file)->real()->pMethods->xShmUnmap(as_faulty(file)->real(), remove);
}
int x_fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return as_faulty(file)->real()->pMethods->xFetch(as_faulty(file)->real(), offset, amount, out);
}
int x_unfetch(sqlite3_file* file, sqlite3_int64 offset, void* p) {
  return as_faulty(file)->real()->pMethods->xUnfetch(as_faulty(file)->real(), offset, p);
}

// Filled by position, so the order must match sqlite3_io_methods. Version 3 tells SQLite that the
// shared memory and the fetch functions are present.
const sqlite3_io_methods kMethods = {
    3,           x_close,     x_read,        x_write,       x_truncate,     x_sync,
    x_file_size, x_lock,      x_unlock,      x_check_reserved_lock, x_file_control, x_sector_size,
    x_device_characteristics, x_shm_map,     x_shm_lock,    x_shm_barrier,  x_shm_unmap,
    x_fetch,     x_unfetch,
};

int x_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  FaultyFile* f = as_faulty(file);
  // SQLite calls xClose only on a file whose pMethods is set. It stays null until the real open
  // has succeeded, so the failure path has to free the name itself.
  f->base.pMethods = nullptr;
  f->path = name != nullptr ? new std::string(name) : nullptr;
  // Passes SQLite's own pointer and not the copy, because a sqlite3_filename can carry URI
  // parameters behind the name.
  int rc = real_vfs->xOpen(real_vfs, name, f->real(), flags, out_flags);
  if (rc != SQLITE_OK) {
    delete f->path;
    f->path = nullptr;
    return rc;
  }
  f->base.pMethods = &kMethods;
  return SQLITE_OK;
}
// These calls pass real_vfs in place of the wrapper they were given, since the real functions
// expect their own VFS object.
int x_delete(sqlite3_vfs*, const char* name, int sync) { return real_vfs->xDelete(real_vfs, name, sync); }
int x_access(sqlite3_vfs*, const char* name, int flags, int* out) { return real_vfs->xAccess(real_vfs, name, flags, out); }
int x_full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real_vfs->xFullPathname(real_vfs, name, size, out);
}
void* x_dl_open(sqlite3_vfs*, const char* name) { return real_vfs->xDlOpen(real_vfs, name); }
void x_dl_error(sqlite3_vfs*, int size, char* out) { real_vfs->xDlError(real_vfs, size, out); }
void (*x_dl_sym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return real_vfs->xDlSym(real_vfs, handle, symbol); }
void x_dl_close(sqlite3_vfs*, void* handle) { real_vfs->xDlClose(real_vfs, handle); }
int x_randomness(sqlite3_vfs*, int size, char* out) { return real_vfs->xRandomness(real_vfs, size, out); }
int x_sleep(sqlite3_vfs*, int micros) { return real_vfs->xSleep(real_vfs, micros); }
int x_current_time(sqlite3_vfs*, double* out) { return real_vfs->xCurrentTime(real_vfs, out); }
int x_get_last_error(sqlite3_vfs*, int size, char* out) { return real_vfs->xGetLastError(real_vfs, size, out); }
int x_current_time_int64(sqlite3_vfs*, sqlite3_int64* out) { return real_vfs->xCurrentTimeInt64(real_vfs, out); }

}  // namespace

FaultyVfs::FaultyVfs() {
  // Looked up by name, not as the default, so the wrapper can't end up wrapping itself.
  real_vfs = sqlite3_vfs_find("unix");
  if (real_vfs == nullptr) throw std::runtime_error("no unix VFS");
  // Members not set below stay null, among them pAppData and the list link that SQLite manages.
  std::memset(&faulty_vfs, 0, sizeof faulty_vfs);
  // Version 2 includes xCurrentTimeInt64 but not the system call hooks, which are left null.
  faulty_vfs.iVersion = 2;
  // Room for the header and the real file object behind it; real() depends on this sum.
  faulty_vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real_vfs->szOsFile;
  faulty_vfs.mxPathname = real_vfs->mxPathname;
  faulty_vfs.zName = "faulty";
  faulty_vfs.xOpen = x_open;
  faulty_vfs.xDelete = x_delete;
  faulty_vfs.xAccess = x_access;
  faulty_vfs.xFullPathname = x_full_pathname;
  faulty_vfs.xDlOpen = x_dl_open;
  faulty_vfs.xDlError = x_dl_error;
  faulty_vfs.xDlSym = x_dl_sym;
  faulty_vfs.xDlClose = x_dl_close;
  faulty_vfs.xRandomness = x_randomness;
  faulty_vfs.xSleep = x_sleep;
  faulty_vfs.xCurrentTime = x_current_time;
  faulty_vfs.xGetLastError = x_get_last_error;
  faulty_vfs.xCurrentTimeInt64 = x_current_time_int64;
  // Registered once the table is complete; the 1 makes it the default for connections that name no
  // VFS.
  sqlite3_vfs_register(&faulty_vfs, 1);
  // State outlives each instance, so this clears an earlier fault and prefix. The quota and the
  // failure count carry over.
  set_fault(Fault::none);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&faulty_vfs);
  // Registering a VFS again is allowed and here makes the real one the default once more.
  sqlite3_vfs_register(real_vfs, 1);
}

void FaultyVfs::set_fault(Fault fault, std::string prefix) {
  // Fault and prefix change under one lock, so fault_for can't pair a new fault with an old
  // prefix.
  std::lock_guard lock(state().mutex);
  state().fault = fault;
  state().prefix = std::move(prefix);
}

void FaultyVfs::set_quota(std::uint64_t bytes) {
  std::lock_guard lock(state().mutex);
  state().quota = bytes;
}

std::uint64_t FaultyVfs::failed_writes() const { return state().failed; }

}  // namespace test_support
