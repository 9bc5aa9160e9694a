#pragma once

#include <cstdint>
#include <vector>

#include "tests/harness/kills/frame_report.h"

namespace harness {

// The harness's end of a player's report pipe: the reports the player wrote
// before it died, read until its end of the pipe closes. Owns the descriptor.
class ReportPipe final {
 public:
  explicit ReportPipe(int fd) : fd_(fd) {}
  ~ReportPipe();
  ReportPipe(const ReportPipe&) = delete;
  ReportPipe& operator=(const ReportPipe&) = delete;

  // Reads what arrives until `deadline_ns` (steady clock), so the player never blocks on a full pipe.
  void read_until(std::int64_t deadline_ns);
  void read_to_end();
  const std::vector<FrameReport>& reports() const { return reports_; }

 private:
  bool read_some();

  int fd_;
  std::vector<char> pending_;
  std::vector<FrameReport> reports_;
};

std::int64_t steady_now_ns();

}  // namespace harness
