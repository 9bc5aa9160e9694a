/*
 * Runs queued jobs one at a time on a single thread, while run blocks its caller on a running
 * count of finished jobs.
 */
#include "engine/ads/ad_worker.h"

#include <utility>

namespace engine {

AdWorker::AdWorker() : thread_([this] { loop(); }) {}

AdWorker::~AdWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_ready_.notify_all();
  thread_.join();
}

bool AdWorker::run(std::vector<Job> jobs, std::chrono::milliseconds limit) {
  if (jobs.empty()) return true;
  std::unique_lock lock(mutex_);
  for (auto& job : jobs) jobs_.push_back(std::move(job));
  submitted_ += jobs.size();
  // Counts are cumulative: with 5 jobs submitted before and 3 now, the wait ends at 8, so
  // leftovers of a timed-out call are waited for too.
  const std::uint64_t target = submitted_;
  work_ready_.notify_one();
  return work_done_.wait_for(lock, limit, [&] { return finished_ >= target; });
}

void AdWorker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_ready_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // Jobs already handed over still run at shutdown: they only post events.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    // Frees the job's captures outside the lock and before it counts as finished.
    job = nullptr;
    lock.lock();
    ++finished_;
    work_done_.notify_all();
  }
}

}  // namespace engine
