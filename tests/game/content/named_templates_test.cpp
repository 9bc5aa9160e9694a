// Every template the game copies by name must be in the content when the game
// starts: a missing one stops the load with the file it belongs in, instead
// of failing the first time a player reaches the moment it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/data/asset_content.h"
#include "game/game_behaviours.h"

namespace {

namespace fs = std::filesystem;

class NamedTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_game_behaviours(registry_);
    root_ = fs::temp_directory_path() / ("gymtap-named-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "templates");
    for (const char* folder : {"pictures", "scenes", "animations"})
      fs::create_directory_symlink(fs::path(GYMTAP_TEST_ASSETS) / folder, root_ / folder);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The real templates, without the one named.
  void write_templates_without(const std::string& name) {
    for (const auto& entry : fs::directory_iterator(fs::path(GYMTAP_TEST_ASSETS) / "templates")) {
      if (entry.path().extension() != ".json") continue;  // the folder's README says where they come from
      nlohmann::json file = nlohmann::json::parse(std::ifstream(entry.path()));
      auto& list = file["templates"];
      for (auto it = list.begin(); it != list.end();)
        it = (*it)["name"] == name ? list.erase(it) : it + 1;
      std::ofstream(root_ / "templates" / entry.path().filename()) << file.dump();
    }
  }

  engine::BehaviourRegistry registry_;
  fs::path root_;
};

TEST_F(NamedTemplates, TheShippedContentHoldsThemAll) {
  write_templates_without("");
  EXPECT_NO_THROW(engine::AssetContent(root_, registry_));
}

TEST_F(NamedTemplates, AMissingOneStopsTheLoadNamingItsFile) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"NoStamina", "popups.json"},   {"ScoreImagePlayer", "popups.json"}, {"StarDust", "popups.json"},
               {"Cycle-3", "machines.json"},   {"PullDownMachine5", "machines.json"}, {"Power4", "items.json"},
               {"Emoji-2", "items.json"},     {"NotPower", "popups.json"},       {"BuyPopup", "popups.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_templates_without(c.name);
    try {
      engine::AssetContent content(root_, registry_);
      ADD_FAILURE() << "loaded without " << c.name;
    } catch (const engine::ContentLoadError& e) {
      const std::string expected = (root_ / "templates" / c.file).string() + ": (top): has no template \"" + c.name +
                                   "\", which the game makes copies of by name";
      EXPECT_NE(std::find(e.errors().begin(), e.errors().end(), expected), e.errors().end())
          << ::testing::PrintToString(e.errors());
    }
  }
}

}  // namespace
