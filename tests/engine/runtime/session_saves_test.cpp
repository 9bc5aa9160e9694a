// How a session saves: by the wall clock, with a backup at a clean quit, and
// telling the player on screen when it cannot.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/runtime/instance_lock.h"
#include "engine/runtime/session.h"
#include "tests/support/ordinary_user.h"
#include "tests/engine/core/test_content.h"

namespace {

namespace fs = std::filesystem;
using engine::test_support::Node;
using engine::test_support::TestContent;

// Gives a test its own scratch folder, a content set with one scene, and a log. A test may call
// launch() several times on the same folder, which stands for quitting the game and starting it
// again: what one session leaves on disk is what the next one finds.
class SessionSavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gymtap-session-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's inside the string, so dir_ can be set from it
    // only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    content_.add_scene("Home", {Node("Canvas")});
    log_.set_stderr_level(engine::LogLevel::error);
  }
  void TearDown() override {
    // With an error code given, a removal that fails does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<engine::Session> launch() {
    engine::Session::Options options;
    options.data_dir = dir_;
    auto session = std::make_unique<engine::Session>(log_, content_, std::move(options));
    session->start();
    return session;
  }

  fs::path dir_;
  TestContent content_;
  engine::Log log_;
};

TEST_F(SessionSavesTest, CommitsFollowTheWallClockNotTheGamesClock) {
  auto session = launch();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  int frames = 0;
  // Runs for 600 ms of real time with a changed preference on each pass, so there is always
  // something new to save.
  while (Clock::now() - start < std::chrono::milliseconds(600)) {
    session->prefs().set_int("frame", ++frames);  // the game changes every frame
    session->step_frame();
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  // At 60 steps a second, 600 frames are ten seconds of game time in about 0.6 s of real time;
  // saves timed by the game's clock would come many times too often.
  ASSERT_GT(frames, 600) << "runs far faster than real time, or this shows nothing";
  const double interval = engine::PrefsDatabase::kDefaultCommitInterval;
  // The quotient is cut to a whole number and two are allowed on top. The session is still open
  // here, so a commit made on quitting is not in the count.
  EXPECT_LE(session->database().commits(), static_cast<uint64_t>(wall / interval) + 2) << frames << " frames in " << wall << " s";
  EXPECT_GE(session->database().commits(), 2u);
}

TEST_F(SessionSavesTest, ACleanQuitAfterPlayLeavesABackupAndAnIdleOneAddsNone) {
  // The session is a temporary, destroyed at the end of this statement: that is the clean quit
  // which must leave the backup.
  launch()->prefs().set_int("CycleLevel", 3);
  const fs::path newest = dir_ / "prefs.db.backup-1";
  ASSERT_TRUE(fs::exists(newest));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.db.backup-2"));
  {
    // Steps a frame but changes no preference, then quits at the closing brace. The absence of
    // backup-2 afterwards is the sign that no second backup was made.
    auto idle = launch();
    idle->step_frame();
  }
  EXPECT_FALSE(fs::exists(dir_ / "prefs.db.backup-2"));
  sqlite3* db = nullptr;
  // Reads the backup with SQLite directly and not through a session, so the value comes from that
  // file and not from the live database.
  ASSERT_EQ(sqlite3_open(newest.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'CycleLevel'", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 3);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(SessionSavesTest, ASaveThatFailsIsToldOnScreenOnceForAFewSeconds) {
  // One session runs and ends first, so the folder is already in use before the lock below is
  // taken.
  launch().reset();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "prefs.db").c_str(), &holder), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything. Until the
  // ROLLBACK below, writes from the session's own connection fail as busy.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto session = launch();
  engine::Platform& platform = session->engine().platform();
  EXPECT_EQ(platform.notice(), "");
  session->prefs().set_int("CycleLevel", 4);
  session->step_frame();
  const std::string shown = platform.notice();
  EXPECT_NE(shown.find("cannot be saved"), std::string::npos) << shown;
  // The step above already counts as one frame shown. If kNoticeSeconds were 5, this would be 300:
  // the loop makes 298 more steps, so the notice is seen after 299, and the three steps after the
  // loop go just past the end, to 302.
  const int frames_shown = static_cast<int>(engine::Platform::kNoticeSeconds * 60);
  for (int frame = 1; frame < frames_shown - 1; ++frame) {
    // A fresh change on each frame keeps a save due, so the fault lasts while the notice is
    // checked.
    session->prefs().set_int("frame", frame);
    session->step_frame();
    ASSERT_EQ(platform.notice(), shown) << "frame " << frame;
  }
  session->step_frame();
  session->step_frame();
  session->step_frame();
  EXPECT_EQ(platform.notice(), "") << "gone after a few seconds, and not raised again while the fault lasts";
  // The lock is dropped before the session is destroyed at the end of the test, so its last save
  // on quitting is not blocked.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

// Both holders are in one process here, so the lock must also keep out a second acquire from the
// same program, not just from another one.
TEST(InstanceLockTest, OneHolderPerDataFolder) {
  std::string pattern = (fs::temp_directory_path() / "gymtap-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  {
    // Held until the closing brace; destroying the result is what lets the lock go.
    auto first = engine::InstanceLock::acquire(dir);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->held());
    auto second = engine::InstanceLock::acquire(dir);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), "another gymtap is already running on the data folder " + dir.string());
  }
  EXPECT_TRUE(engine::InstanceLock::acquire(dir)) << "free again once the first lets go";
  fs::remove_all(dir);
}

// Whatever the folder holds, a second game is kept out or the first is
// refused with a clear line: the lock never quietly turns off.
TEST(InstanceLockTest, HoldsOrRefusesWhateverTheFolderHolds) {
  std::string pattern = (fs::temp_directory_path() / "gymtap-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  // A null refusal means the lock must be held; otherwise the text must appear in the error.
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> make;  // the data folder, made in the given scratch folder
    const char* refusal;                            // nullptr: held, and a second game is kept out
  };
  const std::vector<Case> cases = {
      {"a folder that cannot be made yet", [](const fs::path& at) { return at / "missing" / "deeper"; }, nullptr},
      {"a lock that links to a file elsewhere",
       [](const fs::path& at) {
         fs::create_directories(at / "data");
         std::ofstream(at / "elsewhere") << "";
         // The target exists, so it is the link itself that must be refused, not a missing file.
         fs::create_symlink(at / "elsewhere", at / "data" / "gymtap.lock");
         return at / "data";
       },
       "is a symbolic link"},
      {"a lock that links nowhere",
       [](const fs::path& at) {
         fs::create_directories(at / "data");
         // A plain create-on-open would follow this link and make the file at its far end, so a
         // dangling link needs a case of its own.
         fs::create_symlink(at / "gone", at / "data" / "gymtap.lock");
         return at / "data";
       },
       "is a symbolic link"},
      {"a lock that is a FIFO",
       [](const fs::path& at) {
         fs::create_directories(at / "data");
         // Opening a FIFO can wait for a process at its other end, so a careless open would hang
         // here instead of failing.
         mkfifo((at / "data" / "gymtap.lock").c_str(), 0644);
         return at / "data";
       },
       "is not a regular file"},
      {"a lock that is a folder",
       [](const fs::path& at) {
         fs::create_directories(at / "data" / "gymtap.lock");
         return at / "data";
       },
       "cannot open the lock file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter gives each case a folder of its own, so a lock file left by one cannot affect
    // the next.
    const fs::path dir = c.make(root / std::to_string(n++));
    auto first = engine::InstanceLock::acquire(dir);
    if (c.refusal != nullptr) {
      ASSERT_FALSE(first);
      EXPECT_NE(first.error().find(c.refusal), std::string::npos) << first.error();
      EXPECT_NE(first.error().find(dir.string()), std::string::npos) << first.error();
      continue;
    }
    ASSERT_TRUE(first) << first.error();
    EXPECT_TRUE(first->held());
    auto second = engine::InstanceLock::acquire(dir);
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().find("another gymtap is already running"), std::string::npos) << second.error();
  }
  fs::remove_all(root);
}

// A folder the game may only read still admits one game at a time (the
// lock goes to a private folder of the user's), with or without a runtime folder.
TEST(InstanceLockTest, AReadOnlyFolderStillAdmitsOneGame) {
  int status = 0;
  // Root ignores permission bits, so a read-only folder would prove nothing. When the test was
  // rerun as another user, that run's exit status is the result here; the body below runs only in
  // the `here` case.
  switch (test_support::rerun_as_ordinary_user(status)) {
    case test_support::UserRun::unavailable: GTEST_SKIP() << "setpriv is not available: cannot run as an ordinary user";
    case test_support::UserRun::done: EXPECT_EQ(status, 0) << "the test failed as user 65534 (its output is above)"; return;
    case test_support::UserRun::here: break;
  }
  ASSERT_NE(geteuid(), 0u);
  std::string pattern = (fs::temp_directory_path() / "gymtap-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  const fs::path dir = root / "data";
  fs::create_directories(dir);
  // Made before write permission is taken away, since no file can be created in the folder after
  // that.
  std::ofstream(dir / "prefs.db") << "";
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  // The pass without a runtime folder must come last, because it ends by making the data folder
  // writable.
  for (bool with_runtime_folder : {true, false}) {
    SCOPED_TRACE(with_runtime_folder ? "with XDG_RUNTIME_DIR" : "without XDG_RUNTIME_DIR");
    if (with_runtime_folder) {
      fs::create_directories(root / "run");
      fs::permissions(root / "run", fs::perms::owner_all);
      setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    auto first = engine::InstanceLock::acquire(dir);
    ASSERT_TRUE(first) << first.error();
    EXPECT_TRUE(first->held());
    // Shows that the lock went elsewhere; the refusal below must still name the data folder.
    EXPECT_FALSE(fs::exists(dir / "gymtap.lock"));
    auto second = engine::InstanceLock::acquire(dir);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), "another gymtap is already running on the data folder " + dir.string());
    if (!with_runtime_folder) {
      // The folder made writable while that game runs: a second game still waits.
      fs::permissions(dir, fs::perms::owner_all);
      // A lock file could now be created in the folder itself, so a check that looked only there
      // would let this game in.
      auto third = engine::InstanceLock::acquire(dir);
      ASSERT_FALSE(third);
      EXPECT_EQ(third.error(), "another gymtap is already running on the data folder " + dir.string());
    }
  }
  fs::permissions(dir, fs::perms::owner_all);
  fs::remove_all(root);
}

}  // namespace
