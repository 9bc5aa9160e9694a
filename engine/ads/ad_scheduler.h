#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/config/ad_network_mode.h"

namespace engine {

// What the simulated network is like when a request is answered. Taken on the
// main thread at the hand-over, so a mode set by a script between frames
// applies to every answer handed over after it.
struct NetworkAnswer {
  AdNetworkMode mode = AdNetworkMode::fill;
  bool reachable = true;
  std::string fail_message;
  std::string offline_message;
  std::string invalid_unit_message;
};

// Requests waiting for their answer, timed in game time (sums of pumped frame
// durations) so that a headless run gives the same frames every time.
class AdScheduler final {
 public:
  // Runs on the SDK's worker thread.
  using Work = std::function<void(const NetworkAnswer&)>;

  void schedule(double delay_seconds, Work work);
  void advance(double dt_seconds) { now_ += dt_seconds; }
  double now() const { return now_; }
  // The requests due by now, earliest first; equal times keep the order scheduled.
  std::vector<Work> take_due();
  std::size_t pending() const { return entries_.size(); }

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    Work work;
  };
  std::vector<Entry> entries_;
  double now_ = 0.0;
  std::uint64_t next_order_ = 0;
};

}  // namespace engine
