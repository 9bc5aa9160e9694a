/*
 * Collects fixed-size reports from a pipe: both public readers loop over read_some, which appends
 * raw bytes to pending_, moves each whole FrameReport into reports_ and keeps the remainder for
 * the next read.
 */
#include "tests/harness/kills/report_pipe.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace harness {

std::int64_t steady_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

ReportPipe::~ReportPipe() { ::close(fd_); }

void ReportPipe::read_until(std::int64_t deadline_ns) {
  for (std::int64_t left; (left = deadline_ns - steady_now_ns()) > 0;) {
    pollfd p{fd_, POLLIN, 0};
    // At least 1 ms, since 300,000 ns left would divide down to 0 and make poll spin.
    const int wait_ms = static_cast<int>(std::max<std::int64_t>(1, left / 1'000'000));
    if (::poll(&p, 1, std::min(wait_ms, 50)) > 0 && !read_some()) return;
  }
}

void ReportPipe::read_to_end() {
  while (read_some()) {
  }
}

bool ReportPipe::read_some() {
  char chunk[4096];
  const ssize_t n = ::read(fd_, chunk, sizeof chunk);
  // End of pipe and a read error both stop the caller's loop; a partial report stays in pending_.
  if (n <= 0) return false;
  pending_.insert(pending_.end(), chunk, chunk + n);
  const std::size_t whole = pending_.size() / sizeof(FrameReport);
  for (std::size_t i = 0; i < whole; ++i) {
    FrameReport r;
    // Copied bytewise because a report inside pending_ need not be aligned for FrameReport.
    std::copy_n(pending_.data() + i * sizeof r, sizeof r, reinterpret_cast<char*>(&r));
    reports_.push_back(r);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(whole * sizeof(FrameReport)));
  return true;
}

}  // namespace harness
