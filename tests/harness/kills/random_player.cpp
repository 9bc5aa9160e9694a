#include "tests/harness/kills/random_player.h"

#include <chrono>
#include <functional>
#include <random>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "tests/harness/kills/frame_report.h"
#include "tests/harness/support/store_digest.h"
#include "tests/support/random_input.h"

namespace harness {

namespace {

class Reporter final {
 public:
  explicit Reporter(int fd) : fd_(fd) {}

  void report(FrameReport::Point point, std::int64_t frame, const engine::PreferenceStore& store) const {
    FrameReport r;
    r.point = point;
    r.frame = frame;
    r.digest = store_digest(store);
    r.wall_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count();
    // A pipe write this small is atomic; a harness that went away ends the player.
    if (::write(fd_, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(3);
  }

 private:
  int fd_;
};

// Random touches anywhere on the canvas, held or tapped, the back key, and
// now and then any handler of a live controller, as its button would call it.
// The back key on the home screen quits; it comes rarely there, so that most
// kills land in play rather than in a relaunch.
void random_input(engine::Engine& engine, std::mt19937& random) {
  test_support::random_input(engine, random, engine.scene_index() == 0 ? 1 : 10);
}

}  // namespace

void play_until_killed(const engine::Content& content, const std::filesystem::path& data, std::int64_t first_frame,
                       std::uint32_t seed, int report_fd) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  const Reporter reporter(report_fd);
  std::mt19937 random(seed);
  std::int64_t frame = first_frame;
  for (std::uint32_t launch = 0;; ++launch) {
    engine::PreferenceStore* store = nullptr;
    engine::Session::Options options;
    options.data_dir = data;
    options.seed = seed + launch;
    // Runs after the frame's steps and just before the frame boundary's commit.
    options.between_frames.push_back([&](double) { reporter.report(FrameReport::Point::frame, frame, *store); });
    engine::Session session(log, content, std::move(options));
    store = &session.prefs();
    reporter.report(FrameReport::Point::launch, frame - 1, *store);  // what this launch read from the file
    std::function<void()> flush_before_load = session.engine().before_scene_load;
    session.engine().before_scene_load = [&] {
      reporter.report(FrameReport::Point::scene_load, frame, *store);
      if (flush_before_load) flush_before_load();
    };
    session.start();
    while (!session.quit_requested()) {
      random_input(session.engine(), random);
      // Written before the frame, so its boundary saves the counter with the
      // frame's own changes, or neither.
      store->set_int(kFrameKey, static_cast<std::int32_t>(frame));
      session.step_frame();
      ++frame;
    }
    reporter.report(FrameReport::Point::quit, frame - 1, *store);  // quitting flushes this
  }
}

}  // namespace harness
