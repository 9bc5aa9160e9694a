/*
 * Runs the settings loader on real files: the built-in JSON from the source assets and an override
 * written to a temporary folder. Each test checks the returned settings, the error list and
 * whether the override was used. A good override changes the keys it names; a bad one is reported
 * and dropped whole, leaving the built-in values. A built-in file that fails has nothing behind
 * it, so no settings come back. The fixture owns the folder and the log, and the log is also
 * searched for the reported mistakes.
 */
#include "engine/config/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

// GYMTAP_SOURCE_ASSETS is a string set by the build, so the tests read the real asset file and
// depend on what it holds.
const fs::path kBuiltin = fs::path(GYMTAP_SOURCE_ASSETS) / "settings.json";

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    std::random_device seed;
    // Two random numbers in the name keep test processes running side by side out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("gymtap-settings-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(dir_);
    // One above error is higher than the level of an error line, so stderr stays silent. The log
    // still keeps the lines, which the bad-override test looks up with contains().
    log_.set_stderr_level(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::error) + 1));  // quiet: the cases err on purpose
  }
  ~SettingsTest() override {
    // The error_code overload reports failure without throwing, which matters in a destructor: an
    // exception there would end the whole test run.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path write(const std::string& name, const std::string& text) {
    const fs::path file = dir_ / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps line ends as written, and an existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Every call writes the same settings.json, so a loop over cases replaces the override each
  // time.
  engine::SettingsLoad load_with_override(const std::string& text) {
    return engine::load_settings(kBuiltin, write("settings.json", text), log_);
  }

  fs::path dir_;
  engine::Log log_;
};

// The game's controllers report to these names; the settings file is where they live.
TEST_F(SettingsTest, TheShippedFileLoadsAndNamesEveryLeaderboardAndAchievement) {
  // Nothing has been written to dir_ yet, so the override path names a file that does not exist.
  // That must count as no override, not as an error.
  const engine::SettingsLoad load = engine::load_settings(kBuiltin, dir_ / "settings.json", log_);
  ASSERT_TRUE(load.settings) << (load.errors.empty() ? "" : load.errors[0]);
  EXPECT_TRUE(load.errors.empty());
  EXPECT_FALSE(load.used_override);
  const engine::Settings& s = *load.settings;
  std::vector<std::string> leaderboards;
  for (const auto& e : s.services.leaderboards) leaderboards.push_back(e.name);
  // Comparing whole vectors fixes the order as well as the names; adding, dropping or moving an
  // entry in the asset file fails here.
  EXPECT_EQ(leaderboards, (std::vector<std::string>{"leaderboard_dumbbell_workout", "leaderboard_cycle_workout",
                                                    "leaderboard_pull_down_workout", "leaderboard_treadmill_workout"}));
  std::vector<std::string> achievements;
  for (const auto& e : s.services.achievements) achievements.push_back(e.name);
  EXPECT_EQ(achievements,
            (std::vector<std::string>{"dumbbell_workout_beginner", "professional_dumbbell_puller", "dumbbell_superstar",
                                      "initiative_cycler", "gym_bike_proficient", "pro_cycle_workout",
                                      "shoulder_toning_master", "world_bodybuilder", "treadmill_establisher",
                                      "walking_workout_wizard"}));
  for (const auto& e : s.services.achievements) EXPECT_FALSE(e.title.empty()) << e.name;
  EXPECT_FALSE(s.ads.rewarded_unit_id.empty());
  EXPECT_FALSE(s.ads.banner_unit_id.empty());
  EXPECT_FALSE(s.ads.interstitial_unit_id.empty());
  // The two device ids have different forms: 32 plain hexadecimal digits here, and 8-4-4-4-12 for
  // the banner, which is 32 digits plus 4 hyphens, 36 characters.
  EXPECT_EQ(s.ads.rewarded_test_device.size(), 32u);
  EXPECT_EQ(s.ads.banner_test_device.size(), 36u);
  // No address: the game opens the privacy page installed with it.
  EXPECT_EQ(s.privacy_policy_url, "");
}

TEST_F(SettingsTest, TheDataFolderFileOverridesKeyByKey) {
  // An empty override path loads the built-in file alone. The settings are copied out of the
  // temporary result and serve as the baseline for the untouched keys.
  const engine::Settings builtin = *engine::load_settings(kBuiltin, {}, log_).settings;
  const engine::SettingsLoad load = load_with_override(R"({
    "ads": { "latency_seconds": 2, "units": { "banner": "sim-pub-1/banner-9" }, "network_mode": "close" },
    "services": { "leaderboards": [ { "name": "only", "title": "Only", "platform_id": "LB" } ] },
    "privacy_policy_url": "https://privacy.example.net/gymtap"
  })");
  ASSERT_TRUE(load.settings);
  EXPECT_TRUE(load.errors.empty()) << load.errors[0];
  EXPECT_TRUE(load.used_override);
  const engine::Settings& s = *load.settings;
  EXPECT_EQ(s.ads.latency_seconds, 2.0);
  EXPECT_EQ(s.ads.banner_unit_id, "sim-pub-1/banner-9");
  EXPECT_EQ(s.ads.network_mode, engine::AdNetworkMode::close);
  // Untouched keys, even beside overridden ones, keep the built-in values.
  EXPECT_EQ(s.ads.rewarded_unit_id, builtin.ads.rewarded_unit_id);
  EXPECT_EQ(s.ads.video_seconds, builtin.ads.video_seconds);
  EXPECT_EQ(s.privacy_policy_url, "https://privacy.example.net/gymtap") << "an address of the player's own wins";
  EXPECT_EQ(s.services.achievements.size(), builtin.services.achievements.size());
  // A list is one value: it is replaced, not merged.
  ASSERT_EQ(s.services.leaderboards.size(), 1u);
  EXPECT_EQ(s.services.leaderboards[0].name, "only");
}

TEST_F(SettingsTest, ABadOverrideIsReportedAndTheBuiltinFileUsed) {
  struct Case {
    const char* text;
    const char* expected;  // after "<file>: "
  };
  const Case cases[] = {
      {"{ \"ads\": {\n  \"latency_seconds\": 0.5,,\n} }", "line 2, column 26: syntax error"},
      {"", "line 1, column 1: syntax error"},
      {R"({"ads": {"latency_seconds": 8E3333}})", "number overflow parsing '8E3333'"},
      {R"({"ads": {"latency_seconds": "fast"}})", "ads.latency_seconds: expected a number, found a string"},
      {R"({"ads": {"latency_seconds": -1}})", "ads.latency_seconds: expected a number from 0 to 60, found -1"},
      {R"({"ads": {"auto_viewer": 1}})", "ads.auto_viewer: expected true or false, found a number"},
      {R"({"ads": {"network_mode": "sometimes"}})", "ads.network_mode: expected fill, nofill, fail or close"},
      {R"({"ads": {"units": {"rewarded": ""}}})", "ads.units.rewarded: must not be empty"},
      {R"({"ads": {"test_devices": {"rewarded": "XYZ"}}})", "ads.test_devices.rewarded: expected 32 hexadecimal"},
      {R"({"ads": {"test_devices": {"banner": "6A1F0C2D9B3E4A578C6D2E9F1B0A7C34"}}})",
       "ads.test_devices.banner: expected hexadecimal digits in the form 8-4-4-4-12"},
      {R"({"ads": {"latancy_seconds": 1}})", "ads.latancy_seconds: unknown key"},
      {R"({"ads": null})", "ads: expected an object, found null"},
      {R"([1, 2])", "(top): expected an object, found an array"},
      {R"({"privacy_policy_url": "gymtap.example.org"})", "privacy_policy_url: expected a web address"},
      {R"({"privacy_policy_url": "file:///etc/passwd"})", "privacy_policy_url: expected a web address"},
      {R"({"services": {"achievements": [{"name": "a", "title": "A"}]}})",
       "services.achievements[0].platform_id: missing"},
      {R"({"services": {"leaderboards": [{"name": "a", "title": "A", "platform_id": "1"},
                                         {"name": "a", "title": "B", "platform_id": "2"}]}})",
       "services.leaderboards[1].name: duplicate name \"a\" (also at services.leaderboards[0])"},
      {R"({"services": {"leaderboards": {"name": "a"}}})", "services.leaderboards: expected an array, found an object"},
  };
  const engine::Settings builtin = *engine::load_settings(kBuiltin, {}, log_).settings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::SettingsLoad load = load_with_override(c.text);
    ASSERT_TRUE(load.settings);
    EXPECT_FALSE(load.used_override);
    // These two values stand for the whole: neither may carry anything over from the refused
    // override.
    EXPECT_EQ(load.settings->ads.latency_seconds, builtin.ads.latency_seconds);
    EXPECT_EQ(load.settings->services.leaderboards.size(), builtin.services.leaderboards.size());
    // At least two lines: the mistake first and the fallback notice last. The checks below index
    // both ends of the list.
    ASSERT_GE(load.errors.size(), 2u);
    const std::string prefix = (dir_ / "settings.json").string() + ": ";
    EXPECT_EQ(load.errors[0].rfind(prefix + c.expected, 0), 0u) << load.errors[0];
    EXPECT_NE(load.errors.back().find("using the built-in settings"), std::string::npos);
    EXPECT_TRUE(log_.contains(c.expected));
  }
}

TEST_F(SettingsTest, AnOverrideNestedTooDeepIsRefusedBeforeItCanOverflowTheStack) {
  std::string deep;
  // 100000 objects inside each other, far past the limit of 64. A parser that recursed once per
  // level could exhaust the stack here and crash the test process.
  for (int i = 0; i < 100000; ++i) deep += "{\"ads\": ";
  deep += "1" + std::string(100000, '}');
  const engine::SettingsLoad load = load_with_override(deep);
  ASSERT_TRUE(load.settings);
  EXPECT_FALSE(load.used_override);
  ASSERT_EQ(load.errors.size(), 2u);
  // The key path in the message is shortened to its first four and last four names, so a hostile
  // depth does not make an enormous line.
  EXPECT_EQ(load.errors[0], (dir_ / "settings.json").string() + ": ads.ads.ads.ads ... ads.ads.ads.ads: nested deeper than 64 levels");
  EXPECT_NE(load.errors[1].find("using the built-in settings"), std::string::npos);

  // The same limit holds for the built-in file, here with arrays. There is nothing to fall back
  // on, so one error is expected instead of two.
  const engine::SettingsLoad deep_builtin = engine::load_settings(write("builtin.json", std::string(100000, '[') +
                                                                                         std::string(100000, ']')), {}, log_);
  EXPECT_FALSE(deep_builtin.settings);
  ASSERT_EQ(deep_builtin.errors.size(), 1u);
  EXPECT_NE(deep_builtin.errors[0].find("nested deeper than 64 levels"), std::string::npos);
}

TEST_F(SettingsTest, EveryMistakeOfAFileIsListedInOnePass) {
  const engine::SettingsLoad load =
      load_with_override(R"({"ads": {"video_seconds": false, "units": {"banner": 7}}, "extra": 1})");
  ASSERT_EQ(load.errors.size(), 4u);  // three mistakes and the fallback line
}

TEST_F(SettingsTest, ABrokenBuiltinFileLeavesNoSettings) {
  // One file fails in parsing and the other parses but has a value of the wrong type. Both must
  // end with no settings and an error that starts with the file's path.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {{"syntax", "{"}, {"type", R"({"privacy_policy_url": 3})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path builtin = write("builtin.json", c.text);
    const engine::SettingsLoad load = engine::load_settings(builtin, {}, log_);
    EXPECT_FALSE(load.settings);
    ASSERT_FALSE(load.errors.empty());
    EXPECT_EQ(load.errors[0].rfind(builtin.string() + ": ", 0), 0u) << load.errors[0];
  }
  // A missing built-in file is an error, unlike a missing override, which is simply not used.
  const engine::SettingsLoad missing = engine::load_settings(dir_ / "nowhere.json", {}, log_);
  EXPECT_FALSE(missing.settings);
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_NE(missing.errors[0].find("cannot be read"), std::string::npos);
}

}  // namespace
