/*
 * Writes through the engine's log to a real file and reads the bytes back, checking the time stamp
 * on each line and the rotation to a .1 file once a size cap is reached. The fixture gives each
 * test an empty folder and removes it afterwards. The first two tests let the log go out of scope
 * before they look at the files.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

// "2026-12-31T14:20:53.875Z warning: ...": digits where the form has them, the rest exactly.
bool stamped(const std::string& line) {
  constexpr std::string_view form = "DDDD-DD-DDTDD:DD:DD.DDDZ ";
  // The form is 25 characters long. A line must be longer than that, which also keeps line[i] in
  // range below.
  if (line.size() <= form.size()) return false;
  for (std::size_t i = 0; i < form.size(); ++i)
    if (form[i] == 'D' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != form[i]) return false;
  const std::string rest = line.substr(form.size());
  return rest.rfind("warning: ", 0) == 0 || rest.rfind("debug: ", 0) == 0;
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gymtap-log-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run may have the same name; old log
    // files in it would upset the rotation checks.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  static std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path file() const { return dir_ / "gymtap.log"; }
  fs::path dir_;
};

TEST_F(LogFileTest, EveryLineCarriesItsUtcTime) {
  {
    engine::Log log;
    log.set_stderr_level(engine::LogLevel::error);
    ASSERT_TRUE(log.open_file(file()));
    log.warn("the save cannot be written");
    log.debug("an advert loaded");
  }
  const std::string text = read(file());
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(stamped(line)) << line;
  EXPECT_EQ(count, 2) << "debug lines reach the file though standard error shows only errors";
}

TEST_F(LogFileTest, KeepsTheLastTwoFilesEachUnderTheCap) {
  // Each line is over 106 bytes, so 60 of them make more than 6360, above the 4000 that two files
  // can hold. The last run alone therefore fills both files and pushes out the earlier runs.
  constexpr std::uintmax_t kCap = 2000;
  const std::string line(100, 'x');
  for (int run = 0; run < 3; ++run) {
    engine::Log log;
    log.set_stderr_level(engine::LogLevel::error);
    ASSERT_TRUE(log.open_file(file(), kCap));
    for (int i = 0; i < 60; ++i) log.info("run " + std::to_string(run) + " " + line);
  }
  ASSERT_TRUE(fs::exists(file()));
  ASSERT_TRUE(fs::exists(dir_ / "gymtap.log.1"));
  EXPECT_FALSE(fs::exists(dir_ / "gymtap.log.2"));
  EXPECT_LE(fs::file_size(file()), kCap);
  EXPECT_LE(fs::file_size(dir_ / "gymtap.log.1"), kCap);
  // The newest lines are in the current file, the ones just before in .1.
  EXPECT_NE(read(file()).find("run 2 "), std::string::npos);
  const std::string older = read(dir_ / "gymtap.log.1");
  EXPECT_NE(older.find("run 2 "), std::string::npos);
  EXPECT_EQ(older.find("run 0 "), std::string::npos) << "anything older than two files is dropped";
}

TEST_F(LogFileTest, AFileAlreadyAtTheCapIsRotatedWhenOpened) {
  // 3000 characters and a newline make 3001 bytes, already past the cap of 2000. Opening must move
  // them whole to .1, so the current file holds just the one short new line.
  std::ofstream(file()) << std::string(3000, 'o') << "\n";
  engine::Log log;
  ASSERT_TRUE(log.open_file(file(), 2000));
  log.error("fresh");
  EXPECT_EQ(fs::file_size(dir_ / "gymtap.log.1"), 3001u);
  EXPECT_NE(read(file()).find("error: fresh"), std::string::npos);
  EXPECT_LT(fs::file_size(file()), 100u);
}

}  // namespace
