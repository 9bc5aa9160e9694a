#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/prefs_database.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;

// One frame of the writer: every key follows the frame number, so any mix
// of two frames, or a frame saved halfway, shows up as disagreeing keys.
void play_frame(PreferenceStore& store, int32_t n) {
  if (n % 37 == 0) store.delete_all();  // like the roster reset: all gone, then stored again
  store.set_int("frame", n);
  store.set_int("a", n);
  store.set_int("b", 2 * n);
  store.set_float("half", static_cast<float>(n) * 0.5f);
  store.set_string("label", "frame " + std::to_string(n));
  if (n % 2 == 1)
    store.set_int("odd", n);
  else
    store.delete_key("odd");
}

// Runs in the child until it is killed: continues from the saved state and
// reports through `report` every frame that a commit has written.
[[noreturn]] void run_writer(const std::filesystem::path& dir, int report) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Log log;
  log.set_stderr_level(engine::LogLevel::error);
  PrefsDatabase db(dir, log);
  db.set_commit_interval(0.001);
  PreferenceStore store;
  db.load_into(store);
  int32_t n = store.get_int("frame");
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    play_frame(store, ++n);
    const uint64_t before = db.commits();
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    db.frame_boundary(store, now);
    if (db.commits() != before && write(report, &n, sizeof n) != sizeof n) _exit(3);
    if (now > 10.0) _exit(2);  // the parent never lets a round run this long
  }
}

// Checks that the store is what some frame boundary produced and returns its frame.
int32_t check_consistent(const PreferenceStore& store) {
  if (store.empty()) return 0;
  const int32_t n = store.get_int("frame");
  EXPECT_GT(n, 0);
  EXPECT_EQ(store.get_int("a"), n);
  EXPECT_EQ(store.get_int("b"), 2 * n);
  EXPECT_EQ(store.get_float("half"), static_cast<float>(n) * 0.5f);
  EXPECT_EQ(store.get_string("label"), "frame " + std::to_string(n));
  EXPECT_EQ(store.has_key("odd"), n % 2 == 1);
  if (n % 2 == 1) {
    EXPECT_EQ(store.get_int("odd"), n);
  }
  EXPECT_EQ(store.size(), n % 2 == 1 ? 6u : 5u);
  return n;
}

class PrefsCrashTest : public prefs_test::DataDirTest {};

TEST_F(PrefsCrashTest, KilledAtRandomMomentsAlwaysReopensToAFrameBoundary) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  {
    Log log;
    PrefsDatabase create(dir_, log);  // the file exists before the first kill
  }
  constexpr int kRounds = 200;
  int32_t last_frame = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      run_writer(dir_, fds[1]);
    }
    close(fds[1]);
    // Some kills land while the child is still opening and loading.
    const int delay_us = random() % 8 == 0 ? static_cast<int>(random() % 2000) : static_cast<int>(random() % 40000);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;

    int32_t committed = -1;
    for (int32_t n; read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) committed = n;
    close(fds[0]);

    Log log;
    log.set_stderr_level(engine::LogLevel::error);
    PrefsDatabase db(dir_, log);
    PreferenceStore store;
    db.load_into(store);
    ASSERT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    const int32_t frame = check_consistent(store);
    if (HasFailure()) return;
    ASSERT_GE(frame, last_frame) << "the saved state went backwards";
    ASSERT_GE(frame, committed) << "a committed frame was lost";
    last_frame = frame;
  }
  EXPECT_TRUE(moved_aside_files().empty());
  EXPECT_GT(last_frame, kRounds) << "the writer hardly got to write";
}

}  // namespace
