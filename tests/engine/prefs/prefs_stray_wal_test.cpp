// A write-ahead log beside the save is replayed only when it is the save's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/prefs/prefs_database.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using prefs_test::RawDb;

// Saves Money in `dir` and dies without closing, as a killed game does: the
// commit lives only in the write-ahead log.
void save_and_die(const fs::path& dir, float money) {
  // The save is made in a child process, so that its end leaves no open connection or lock in the
  // test's own process, which opens the same folder next.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log log;
    log.set_stderr_level(engine::LogLevel::error);
    PrefsDatabase db(dir, log);
    PreferenceStore store;
    db.load_into(store);
    store.set_float("Money", money);
    // _exit runs no destructors, so db is never closed and the log is not folded into prefs.db.
    // The result of the flush becomes the exit status, 0 for a commit, which the parent checks
    // below.
    _exit(db.flush(store) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);
}

// The counterpart of save_and_die: db goes out of scope here and closes, which leaves no
// prefs.db-wal behind. The cases that copy a log into place depend on that, since copy_file
// without an overwrite option throws when the target exists.
void save_and_quit(const fs::path& dir, float money) {
  Log log;
  PrefsDatabase db(dir, log);
  PreferenceStore store;
  db.load_into(store);
  store.set_float("Money", money);
  ASSERT_TRUE(db.flush(store));
}

class PrefsStrayWalTest : public prefs_test::DataDirTest {
 protected:
  fs::path wal() const { return dir_ / "prefs.db-wal"; }
  // Looks for logs renamed out of SQLite's reach. The order of the result is unspecified, so the
  // test indexes it only after checking that it holds one path.
  std::vector<fs::path> set_aside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().starts_with("prefs.db-wal.stray-")) found.push_back(entry.path());
    return found;
  }
};

TEST_F(PrefsStrayWalTest, OnlyTheSavesOwnLogIsReplayed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> make;  // leaves a save and a log in dir
    float money;                                   // what the save must hold after opening
    const char* reason;                            // why the log was refused; null: replayed
  };
  const std::vector<Case> cases = {
      {"the save's own log after a kill", [](const fs::path& dir) { save_and_die(dir, 7); }, 7, nullptr},
      {"the log of another save", [](const fs::path& dir) {
         save_and_quit(dir, 100);
         // Nothing in the test creates the folder "other", so PrefsDatabase has to make it.
         save_and_die((dir / "other"), 999);
         fs::copy_file((dir / "other") / "prefs.db-wal", (dir / "prefs.db-wal"));
       }, 100, "it belongs to another save"},
      {"the save's own log from before its last quit", [](const fs::path& dir) {
         // The log kept in old-wal holds the commit of 50. The next launches take the save on to
         // 60 and then 70, so replaying the old log would undo both.
         save_and_die(dir, 50);
         fs::copy_file((dir / "prefs.db-wal"), dir / "old-wal");
         save_and_quit(dir, 60);
         save_and_quit(dir, 70);
         fs::copy_file(dir / "old-wal", (dir / "prefs.db-wal"));
       }, 70, "it is older than the save"},
      {"a save replaced while its old log stayed", [](const fs::path& dir) {
         // Only prefs.db is replaced. The log holding 5 stays beside a file that holds 42, and its
         // pages were never meant for that file.
         save_and_die(dir, 5);
         save_and_quit((dir / "other"), 42);
         fs::copy_file((dir / "other") / "prefs.db", (dir / "prefs.db"), fs::copy_options::overwrite_existing);
       }, 42, "it belongs to another save"},
      {"the log of a later copy of the same save beside an older file", [](const fs::path& dir) {
         // older.db is a snapshot at 10. The same save then moves on to 20 and 30, and the log
         // with 99 builds on the file as it was at 30, so it does not fit the snapshot put back
         // under it.
         save_and_quit(dir, 10);
         fs::copy_file(dir / "prefs.db", dir / "older.db");
         save_and_quit(dir, 20);
         save_and_quit(dir, 30);
         save_and_die(dir, 99);
         fs::copy_file(dir / "older.db", dir / "prefs.db", fs::copy_options::overwrite_existing);
       }, 10, "it continues a later copy of the save"},
      {"a log another program left unfinished", [](const fs::path& dir) {
         save_and_quit(dir, 10);
         RawDb raw((dir / "prefs.db"));
         raw.exec("UPDATE prefs SET value = 11.0 WHERE key = 'Money'");
         // Without this, closing raw at the end of the lambda would copy 11 into prefs.db and
         // delete the log, and there would be nothing to refuse.
         raw.keep_wal_on_close();
       }, 10, "it holds no stamp of this save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    c.make(dir_);
    ASSERT_TRUE(fs::exists(wal()));
    Log log;
    log.set_stderr_level(engine::LogLevel::error);
    PrefsDatabase db(dir_, log);
    PreferenceStore store;
    db.load_into(store);
    EXPECT_EQ(store.get_float("Money"), c.money);
    // The two kinds of renamed file are told apart: a refused log gets a stray name, while the
    // save itself must not be moved aside as corrupt.
    EXPECT_TRUE(moved_aside_files().empty());
    if (c.reason == nullptr) {
      EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
      EXPECT_TRUE(set_aside().empty());
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find("is not this save's (" + std::string(c.reason) + ")"), std::string::npos) << log.lines()[0];
    ASSERT_EQ(set_aside().size(), 1u);
    EXPECT_NE(log.lines()[0].find(set_aside()[0].string()), std::string::npos);
    // The save goes on as usual.
    store.set_float("Money", c.money + 1);
    // With the refused log out of the way, the save must accept new commits again.
    EXPECT_TRUE(db.flush(store));
  }
}

}  // namespace
