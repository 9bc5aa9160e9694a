#include "engine/core/main_thread_queue.h"

#include <utility>

namespace engine {

void MainThreadQueue::post(Task task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::run_pending() {
  std::deque<Task> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  std::size_t ran = 0;
  while (!batch.empty()) {
    Task task = std::move(batch.front());
    batch.pop_front();
    try {
      task();
    } catch (...) {
      // Keep the rest of the batch, ahead of anything posted meanwhile, so
      // order holds even when a handler throws.
      std::lock_guard lock(mutex_);
      for (auto it = batch.rbegin(); it != batch.rend(); ++it) tasks_.push_front(std::move(*it));
      throw;
    }
    ++ran;
  }
  return ran;
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace engine
