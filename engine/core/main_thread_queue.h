#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Hands work from other threads (the advertising SDK's worker) to the main
// thread. Any thread may post; the engine runs what was posted between frames,
// so handlers touch the scene and the preference store without locks.
class MainThreadQueue final {
 public:
  using Task = std::function<void()>;

  MainThreadQueue() = default;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  // Thread-safe. Never runs the task here, even when called on the main thread.
  void post(Task task);

  // Main thread, between frames: runs the tasks posted before this call, in
  // posting order. Tasks posted while these run wait for the next call, so a
  // handler that posts again cannot keep the loop busy forever.
  // Returns how many tasks ran.
  std::size_t run_pending();

  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<Task> tasks_;
};

}  // namespace engine
