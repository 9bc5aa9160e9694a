#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace harness {

// Drives the simulated advertising SDK's rewarded video round and round
// (load, show, reward, close) as fast as `events_per_second` allows, the
// main thread pumping it and running the hand-over queue between "frames",
// and records every event twice: where the worker raised it and where a
// handler saw it.
class AdvertTraffic final {
 public:
  struct Settings {
    std::chrono::milliseconds duration{2000};
    int events_per_second = 1000;
    // False: the main thread does not wait for the worker to raise what it
    // handed over, so raising and handling overlap (a stalled worker's path).
    bool wait_for_worker = true;
  };

  struct Result {
    std::int64_t raised = 0, handled = 0, rewards = 0, shows = 0, pumps = 0;
    double seconds = 0.0;
    std::vector<std::string> faults;  // empty when every event was handled once, in order, on the main thread
  };

  static Result run(const Settings& settings);
};

}  // namespace harness
