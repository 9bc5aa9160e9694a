// The game killed with SIGKILL at random moments while the player pedals:
// the saved game always opens, holds one frame boundary's state whole, and
// loses at most the last half second of play.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <poll.h>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_database.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"

namespace {

namespace fs = std::filesystem;

// A frame the child finished, and when (the monotonic clock, shared by both processes).
struct Report {
  int frame;
  std::chrono::steady_clock::rep at;
};

// The child: plays on the data folder, reporting each frame it finished.
[[noreturn]] void play(const engine::Content& content, const fs::path& data, int report_fd) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  engine::Session::Options options;
  options.data_dir = data;
  engine::Session session(log, content, std::move(options));
  session.start();
  session.engine().load_scene(1);
  session.step_frame();
  auto* ui = session.engine().find_behaviour<game::UiManager>();
  ui->OnCycleCharacter();
  engine::PreferenceStore& prefs = session.prefs();
  for (int frame = prefs.get_int("test.frame") + 1;; ++frame) {
    engine::Input& input = session.engine().input();
    // Pedal while there is stamina, rest when there is none.
    if (frame % 600 == 1) input.queue_press_nowhere();
    if (frame % 600 == 400) input.queue_release();
    // Written just before the frame, so the frame boundary at its end saves
    // these with the frame's own writes, or none of them.
    prefs.set_int("test.frame", frame);
    prefs.set_float("test.money", prefs.get_float("Money"));
    session.step_frame();
    const Report report{frame, std::chrono::steady_clock::now().time_since_epoch().count()};
    if (::write(report_fd, &report, sizeof report) != sizeof report) _exit(3);
  }
}

TEST(KillDuringPlay, TheSaveAlwaysOpensWholeAndLosesAtMostHalfASecond) {
  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  engine::AssetContent content(GYMTAP_TEST_ASSETS, registry);
  const fs::path data = fs::temp_directory_path() / ("gymtap-kill-" + std::to_string(::getpid()));
  fs::remove_all(data);
  std::mt19937 random(11);
  int last_saved = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      play(content, data, fds[1]);
    }
    ::close(fds[1]);
    // Let it play a random while (a few frames, or most of a second of wall
    // time, past a commit or two), then kill it mid-whatever. The reports
    // are read as they come, so the child never waits on a full pipe.
    using Clock = std::chrono::steady_clock;
    const auto play_for = round % 3 == 0 ? std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random))
                                         : std::chrono::microseconds(std::uniform_int_distribution<int>(0, 700000)(random));
    std::map<int, Clock::time_point> finished;  // frame -> when it was done
    auto take_reports = [&](int timeout_ms) {
      pollfd ready{fds[0], POLLIN, 0};
      if (::poll(&ready, 1, timeout_ms) <= 0) return false;
      Report report{};
      if (::read(fds[0], &report, sizeof report) != sizeof report) return false;
      finished[report.frame] = Clock::time_point(Clock::duration(report.at));
      return true;
    };
    while (finished.size() < 20) ASSERT_TRUE(take_reports(30000)) << "the child stopped before playing";
    const auto deadline = Clock::now() + play_for;
    while (Clock::now() < deadline) take_reports(1);
    const auto killed_at = Clock::now();
    ::kill(child, SIGKILL);
    while (take_reports(1000)) {  // frames finished before the kill
    }
    ::close(fds[0]);
    const int frame = finished.rbegin()->first;
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    engine::Log log;
    log.set_stderr_level(engine::LogLevel::error);
    engine::PreferenceStore prefs;
    {
      engine::PrefsDatabase database(data, log);
      database.load_into(prefs);
    }
    EXPECT_FALSE(log.contains("moved aside")) << "the save did not open";
    const int saved = prefs.get_int("test.frame");
    EXPECT_GE(saved, last_saved) << "went back in time";
    EXPECT_LE(saved, frame + 1) << "saved a frame that never finished";
    // Commits come every quarter second of wall time while the game changes:
    // what was played since the saved frame finished is at most half a second.
    // (A frame saved but killed before it could report itself lost nothing.)
    if (finished.count(saved) != 0) {
      const double lost = std::chrono::duration<double>(killed_at - finished[saved]).count();
      EXPECT_LE(lost, 0.5) << "lost " << lost << " s of play (saved frame " << saved << " of " << frame << ")";
    }
    // The saved money is the money before the saved frame plus that one frame's pay.
    const float paid = prefs.get_float("Money") - prefs.get_float("test.money");
    EXPECT_GE(paid, -1e-4f) << "a half-saved frame";
    EXPECT_LE(paid, 0.025f + 1e-4f) << "a half-saved frame";
    last_saved = saved;
  }
  EXPECT_GT(last_saved, 30);
  fs::remove_all(data);
}

}  // namespace
