#include "engine/prefs/prefs_wal_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDbHeaderSize = 100;
constexpr std::size_t kUserVersionOffset = 60;
constexpr std::size_t kApplicationIdOffset = 68;
constexpr std::size_t kWalHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr uint32_t kWalMagic = 0x377f0682;  // the low bit chooses big-endian checksums

uint32_t big_endian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t little_endian(const unsigned char* p) {
  return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[0]};
}

// Both fields lie in page one of the database, so a log frame that holds page one carries a stamp
// as well.
SaveStamp stamp_of_page_one(const unsigned char* header) {
  return SaveStamp{big_endian(header + kApplicationIdOffset), big_endian(header + kUserVersionOffset)};
}

// The log's running checksum: pairs of 32-bit words, summed crosswise.
struct Checksum {
  bool big = true;
  uint32_t s0 = 0, s1 = 0;
  void add(const unsigned char* data, std::size_t size) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      const uint32_t x0 = big ? big_endian(data + i) : little_endian(data + i);
      const uint32_t x1 = big ? big_endian(data + i + 4) : little_endian(data + i + 4);
      // The order matters: s1 adds the s0 just updated. Both sums are meant to wrap at 32 bits.
      s0 += x0 + s1;
      s1 += x1 + s0;
    }
  }
};

}  // namespace

std::optional<SaveStamp> read_save_stamp(const fs::path& db_file) {
  std::ifstream in(db_file, std::ios::binary);
  std::array<unsigned char, kDbHeaderSize> header{};
  // A file shorter than 100 bytes has no full header and so no stamp.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  return stamp_of_page_one(header.data());
}

Status check_wal_is_own(const fs::path& db_file) {
  const std::optional<SaveStamp> saved = read_save_stamp(db_file);
  if (!saved || saved->save_id == 0) return {};
  fs::path wal_file = db_file;
  wal_file += "-wal";
  std::ifstream in(wal_file, std::ios::binary);
  if (!in) return {};

  std::array<unsigned char, kWalHeaderSize> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  const uint32_t magic = big_endian(header.data());
  const uint32_t page_size = big_endian(header.data() + 8);
  if ((magic & ~1u) != kWalMagic || page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0)
    return {};  // SQLite ignores such a log
  Checksum sum;
  sum.big = (magic & 1u) != 0;
  sum.add(header.data(), 24);
  if (sum.s0 != big_endian(header.data() + 24) || sum.s1 != big_endian(header.data() + 28)) return {};

  std::vector<unsigned char> frame(kFrameHeaderSize + page_size);
  std::vector<SaveStamp> pending, replayed;
  bool any_transaction = false;
  while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
    // A frame of an earlier run of the log (other salts) or a torn write ends what SQLite replays.
    if (!std::equal(frame.begin() + 8, frame.begin() + 16, header.begin() + 16)) break;
    sum.add(frame.data(), 8);
    sum.add(frame.data() + kFrameHeaderSize, page_size);
    if (sum.s0 != big_endian(frame.data() + 16) || sum.s1 != big_endian(frame.data() + 20)) break;
    if (big_endian(frame.data()) == 1) pending.push_back(stamp_of_page_one(frame.data() + kFrameHeaderSize));
    if (big_endian(frame.data() + 4) != 0) {  // the last frame of a transaction
      any_transaction = true;
      replayed.insert(replayed.end(), pending.begin(), pending.end());
      pending.clear();
    }
  }
  if (!any_transaction) return {};
  if (replayed.empty()) return failure("it holds no stamp of this save");
  for (const SaveStamp& stamp : replayed)
    if (stamp.save_id != saved->save_id) return failure("it belongs to another save");
  if (replayed.back().commit < saved->commit) return failure("it is older than the save");
  // Every transaction of ours adds one to the commit, and a log starts afresh
  // only once the file holds all of it: the log's first commit is at most one
  // past the file's. One further on was written against a later state of
  // this save (a copy of the folder restored beside an older file).
  if (replayed.front().commit > saved->commit + 1) return failure("it continues a later copy of the save");
  return {};
}

// Call this before this process has the database open: closing any descriptor of a file drops all
// POSIX locks the process holds on it. Its own locks are not reported either, and a file that
// cannot be opened counts as not held.
bool open_in_another_process(const fs::path& db_file) {
  constexpr off_t kLockBytes = 0x40000000;  // SQLite's pending, reserved and shared lock bytes start here
  const int fd = ::open(db_file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  // A write lock conflicts with shared locks too, so asking for one reveals readers as well as
  // writers.
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = kLockBytes;
  probe.l_len = 512;
  // F_GETLK takes no lock; it sets l_type to F_UNLCK when nothing stands in the way, and otherwise
  // describes the lock that does.
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

}  // namespace engine
