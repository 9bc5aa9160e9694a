#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The SDK's own thread. It runs the network's answers, so advert events are
// raised off the main thread the way a real SDK raises them.
class AdWorker final {
 public:
  using Job = std::function<void()>;

  AdWorker();
  ~AdWorker();
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;

  // Hands the jobs over in order and waits until the worker has run them, or
  // until `limit` passes. False when the limit passed first; the jobs still run.
  bool run(std::vector<Job> jobs, std::chrono::milliseconds limit);

  std::thread::id id() const { return thread_.get_id(); }

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable work_done_;
  std::deque<Job> jobs_;
  std::uint64_t submitted_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts after the members it uses exist
};

}  // namespace engine
