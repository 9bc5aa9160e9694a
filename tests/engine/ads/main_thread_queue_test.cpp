/*
 * Checks the queue that carries work from other threads to the one that calls run_pending. Post
 * only stores a task; run_pending runs what was waiting at the start, on the calling thread, and
 * returns how many it ran. The tests fix the order of tasks, including when tasks are posted from
 * several threads, from inside a task, or behind one that throws.
 */
#include "engine/core/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::MainThreadQueue;

TEST(MainThreadQueue, PostNeverRunsTheTaskInline) {
  MainThreadQueue queue;
  int runs = 0;
  queue.post([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.run_pending(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(queue.run_pending(), 0u);
}

TEST(MainThreadQueue, TasksFromOtherThreadsRunOnTheCallerInPostingOrder) {
  MainThreadQueue queue;
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  // The tasks append to this, and they run only inside run_pending on the test's thread. It
  // therefore needs no lock, even while the posters are busy.
  std::vector<std::pair<int, int>> seen;  // (thread, sequence); touched only by the running thread
  std::vector<std::thread::id> ran_on;
  {
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
      posters.emplace_back([&, t] {
        for (int i = 0; i < kPerThread; ++i) {
          // The thread and sequence numbers are copied into the task, because it may run after the
          // loop has moved on.
          queue.post([&, t, i] {
            seen.emplace_back(t, i);
            ran_on.push_back(std::this_thread::get_id());
          });
        }
      });
    }
    // Runs while the posters are still posting: the queue must stay consistent.
    while (seen.size() < static_cast<std::size_t>(kThreads * kPerThread)) queue.run_pending();
    for (auto& poster : posters) poster.join();
  }
  // All 2000 tasks have been seen by now, so this run should find nothing. A task delivered twice
  // would make the size check below fail.
  queue.run_pending();
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kPerThread));
  // The next sequence number expected from each poster. Threads may mix freely, so (0,0), (1,0),
  // (0,1) passes, but (0,1) before (0,0) fails.
  std::vector<int> next(kThreads, 0);
  for (const auto& [t, i] : seen) {
    ASSERT_EQ(i, next[t]) << "thread " << t << " out of order";
    ++next[t];
  }
  for (const auto& id : ran_on) ASSERT_EQ(id, std::this_thread::get_id());
}

// The new task is left out of the count of 2 and waits its turn. Without this rule a task that
// posts itself again would keep run_pending from returning.
TEST(MainThreadQueue, TaskPostedByATaskWaitsForTheNextRun) {
  MainThreadQueue queue;
  std::vector<std::string> order;
  queue.post([&] {
    order.push_back("first");
    queue.post([&] { order.push_back("posted by first"); });
  });
  queue.post([&] { order.push_back("second"); });
  EXPECT_EQ(queue.run_pending(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(queue.run_pending(), 1u);
  EXPECT_EQ(order.back(), "posted by first");
}

TEST(MainThreadQueue, AThrowingTaskKeepsTheRestInOrder) {
  MainThreadQueue queue;
  std::vector<int> order;
  queue.post([&] { order.push_back(1); });
  queue.post([] { throw std::runtime_error("handler failed"); });
  queue.post([&] { order.push_back(3); });
  queue.post([&] { order.push_back(4); });
  // The exception reaches the caller, and the task that threw is not tried again, or the second
  // run would throw too. Tasks 3 and 4 must still run, and before 5, which is posted later.
  EXPECT_THROW(queue.run_pending(), std::runtime_error);
  queue.post([&] { order.push_back(5); });
  queue.run_pending();
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 5}));
}

}  // namespace
