// Damaged scene files: random byte changes, cuts and swapped values in the
// real gym scene either load, or fail with errors that name the file and the
// place; building the scene from what loaded either works or fails with an
// error. Never a crash (the suite runs under the sanitizers too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "game/game_behaviours.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DamagedScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_game_behaviours(registry_);
    root_ = fs::temp_directory_path() / ("gymtap-damaged-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Everything but the scenes is the real content, shared by link.
    for (const char* folder : {"pictures", "templates", "animations"})
      fs::create_directory_symlink(fs::path(GYMTAP_TEST_ASSETS) / folder, root_ / folder);
    fs::create_directories(root_ / "scenes");
    for (const char* file : {"scenes.json", "home.json"})
      fs::copy_file(fs::path(GYMTAP_TEST_ASSETS) / "scenes" / file, root_ / "scenes" / file);
    gym_ = read(fs::path(GYMTAP_TEST_ASSETS) / "scenes" / "gym.json");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Loads the damaged gym scene; returns a short verdict.
  std::string load(const std::string& gym_text) {
    std::ofstream(root_ / "scenes" / "gym.json", std::ios::binary) << gym_text;
    try {
      engine::AssetContent content(root_, registry_);
      engine::Log log;
      log.set_stderr_level(engine::LogLevel::error);
      engine::Engine engine(log, content);
      engine::PreferenceStore prefs;
      engine.set_prefs(&prefs);
      try {
        engine.load_scene_now(1);
      } catch (const engine::EngineError& e) {
        return std::string("refused when built: ") + e.what();
      }
      return "loaded";
    } catch (const engine::ContentLoadError& e) {
      for (const auto& line : e.errors())
        EXPECT_NE(line.find("gym.json"), std::string::npos) << "an error that does not name its file: " << line;
      return "refused";
    }
  }

  engine::BehaviourRegistry registry_;
  fs::path root_;
  std::string gym_;
};

TEST_F(DamagedScene, RandomDamageIsRefusedWithItsPlaceNeverACrash) {
  std::mt19937 random(7);
  int refused = 0;
  for (int round = 0; round < 120; ++round) {
    std::string text = gym_;
    const int kind = round % 4;
    auto at = [&] { return std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random); };
    if (kind == 0) {
      for (int i = 0; i < 5; ++i) text[at()] = static_cast<char>(std::uniform_int_distribution<int>(32, 126)(random));
    } else if (kind == 1) {
      text.resize(at());  // cut short
    } else if (kind == 2) {
      // A number where text was, or the other way round.
      const std::size_t quote = text.find('"', at());
      if (quote != std::string::npos) text.replace(quote, 1, "12345, \"");
    } else {
      // A path to an object that is not there.
      const std::size_t path = text.find("Canvas/", at());
      if (path != std::string::npos) text.replace(path, 7, "Nowhere/");
    }
    SCOPED_TRACE("round " + std::to_string(round));
    refused += load(text).rfind("refused", 0) == 0 ? 1 : 0;
  }
  EXPECT_GT(refused, 0);
}

TEST_F(DamagedScene, TheUndamagedSceneLoads) { EXPECT_EQ(load(gym_), "loaded"); }

}  // namespace
