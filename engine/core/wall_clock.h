#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Real time for the features that count it (daily reward, boost timers).
// Tests and scripts move it forward.
class WallClock final {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  WallClock() : source_([] { return std::chrono::system_clock::now(); }) {}
  explicit WallClock(TimePoint fixed) : source_([fixed] { return fixed; }) {}

  TimePoint now() const { return source_() + offset_; }
  void advance(double seconds) {
    offset_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
  }

 private:
  std::function<TimePoint()> source_;
  std::chrono::system_clock::duration offset_{0};
};

}  // namespace engine
