// A long run of random input across both scenes: random touches anywhere on
// the canvas, held or tapped, the back key, and every button handler of the
// live controllers called at random. Nothing may crash (the suite also runs
// under AddressSanitizer and UndefinedBehaviorSanitizer), and what a saved
// game holds must stay sane.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "tests/support/random_input.h"

namespace {

namespace fs = std::filesystem;

const char* const kLevelKeys[] = {"CycleLevel", "DumbellsLevel", "WalkingLevel", "PullDownLevel"};
const char* const kFillKeys[] = {"FillLevelUi", "FillLevelPlayer", "FillLevelCycle", "FillLevelPullDown"};

void check_invariants(const engine::PreferenceStore& prefs, long long frame) {
  SCOPED_TRACE("frame " + std::to_string(frame));
  const float money = prefs.get_float("Money");
  ASSERT_TRUE(std::isfinite(money));
  ASSERT_GE(money, 0.0f);
  for (const char* key : kLevelKeys) ASSERT_GE(prefs.get_int(key), 0) << key;
  for (const char* key : kFillKeys) {
    const float fill = prefs.get_float(key);
    ASSERT_TRUE(std::isfinite(fill)) << key;
    ASSERT_GE(fill, 0.0f) << key;
    ASSERT_LT(fill, 1.1f) << key;  // the stored fill may pass 1 by one frame's increment only
  }
  const std::string& player = prefs.get_string("ThePlayerIs");
  ASSERT_TRUE(player.empty() || player == "Andrew" || player == "Charlie" || player == "Ronald") << player;
}

constexpr long long kFrames = 60 * 60 * 10;  // ten minutes of play

TEST(RandomPlay, BothScenesSurviveRandomInput) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  engine::AssetContent content(GYMTAP_TEST_ASSETS, registry);
  const fs::path data = fs::temp_directory_path() / ("gymtap-soak-" + std::to_string(::getpid()));
  fs::remove_all(data);

  std::mt19937 random(20261223);
  long long frame = 0;
  int launches = 0;
  long long gym_frames = 0;
  // A back key on the home screen quits; the player then starts the game again.
  for (; frame < kFrames; ++launches) {
    engine::Session::Options options;
    options.data_dir = data;
    options.seed = static_cast<std::uint32_t>(launches + 1);
    engine::Session session(log, content, std::move(options));
    session.start();
    for (; frame < kFrames && !session.quit_requested();) {
      engine::Engine& engine = session.engine();
      test_support::random_input(engine, random, 10);
      session.step_frame();
      ++frame;
      gym_frames += session.engine().scene_index() == 1 ? 1 : 0;
      if (frame % 60 == 0) {
        ASSERT_NO_FATAL_FAILURE(check_invariants(session.prefs(), frame));
      }
    }
    ASSERT_NO_FATAL_FAILURE(check_invariants(session.prefs(), frame));
  }
  // Both scenes were played. The back key (1 % of frames) ends a gym visit
  // after about 100 frames, so the gym's expected share is near a tenth: the
  // bound sits well below it, or any new home handler would tip it.
  EXPECT_GT(gym_frames, kFrames / 20);
  EXPECT_GT(launches, 1);  // the run did leave through the home screen's back key
  fs::remove_all(data);
}

}  // namespace
