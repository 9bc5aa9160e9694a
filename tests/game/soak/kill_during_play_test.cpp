// The game killed with SIGKILL at random moments while the player pedals:
// the saved game always opens, holds one frame boundary's state whole, and
// loses at most the last half second of play.
#include <gtest/gtest.h>

#include <csignal>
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
    if (::write(report_fd, &frame, sizeof frame) != sizeof frame) _exit(3);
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
    // Let it play a random while, then kill it mid-whatever.
    const int frames_before_kill = std::uniform_int_distribution<int>(20, 400)(random);
    int reported = 0, frame = 0;
    while (reported < frames_before_kill && ::read(fds[0], &frame, sizeof frame) == sizeof frame) ++reported;
    ::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
    ::kill(child, SIGKILL);
    while (::read(fds[0], &frame, sizeof frame) == sizeof frame) {  // frames finished before the kill
    }
    ::close(fds[0]);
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
    // Commits come every quarter second of play: at most 15 frames, and the
    // frame being played when the kill came.
    EXPECT_GE(saved, frame - 31) << "lost more than half a second";
    EXPECT_GE(saved, last_saved) << "went back in time";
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
