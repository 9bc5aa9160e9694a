// A save the game cannot write: the progress in it is still loaded, play goes
// on from memory, and it is saved once the file can be written again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/prefs/prefs_database.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/ordinary_user.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using prefs_test::RawDb;

// save_money is a whole launch: db closes when it returns, so a test starts from a finished save
// with no connection of this process on it.
class PrefsUnwritableTest : public prefs_test::DataDirTest {
 protected:
  void save_money(float money) {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    store.set_float("Money", money);
    ASSERT_TRUE(db.flush(store));
  }
};

// Tests run as root, for whom permissions mean nothing: the game runs in a
// child that gives up root, on a folder and file it may only read.
TEST_F(PrefsUnwritableTest, AReadOnlySaveIsLoadedAndSavedOnceItIsWritable) {
  save_money(250);
  // The folder loses its write permission too, so no log or index file can be created beside the
  // save. The read and execute bits for others are needed because mkdtemp makes a folder only its
  // owner may enter, and the child runs as another user.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Two pipes keep the processes in step. The child sends a byte when its read-only checks are
  // done and then blocks; the parent makes the save writable and sends a byte back.
  int to_parent[2], to_child[2];
  ASSERT_EQ(pipe(to_parent), 0);
  ASSERT_EQ(pipe(to_child), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because a process that has given up root may no longer change its
    // group. When the tests do not run as root, the permissions already bind and nothing is
    // changed.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    Log log;
    log.set_stderr_level(engine::LogLevel::error);
    PrefsDatabase db(dir_, log);
    PreferenceStore store;
    db.load_into(store);
    // Test assertions made in the child would not reach the parent's results, so each failed check
    // sets its own bit in the exit status. If the first and fourth checks fail, the status is 1 +
    // 8 = 9. Six bits give at most 63, which fits in an exit status.
    int failures = 0;
    failures |= (store.get_float("Money") != 250.0f) << 0;
    failures |= db.is_open() << 1;
    failures |= (log.lines().size() != 1 || !log.contains("loaded the saved game without writing")) << 2;
    store.set_float("Money", 300);
    // The last frame is at 99 / 60 = 1.65 seconds, with an unsaved change pending throughout, and
    // the log must still hold its single line.
    for (int frame = 0; frame < 100; ++frame) db.frame_boundary(store, frame / 60.0);
    failures |= (log.lines().size() != 1) << 3;  // retried quietly
    char go = 0;
    if (write(to_parent[1], &go, 1) != 1 || read(to_child[0], &go, 1) != 1) _exit(11);
    failures |= !db.flush(store) << 4;  // writable now
    failures |= !log.contains("can be written again") << 5;
    _exit(failures);
  }
  char go = 0;
  // Blocks until the child has finished its read-only checks; restoring the permissions earlier
  // would let it open a writable save.
  ASSERT_EQ(read(to_parent[0], &go, 1), 1);
  // Everyone gets write permission, since the child may not be the owner of the folder or the
  // file.
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(file(), fs::perms::all);
  ASSERT_EQ(write(to_child[1], &go, 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bits): " << WEXITSTATUS(status);
  EXPECT_EQ(prefs_test::saved_money(file()), 300.0f);
  EXPECT_TRUE(moved_aside_files().empty());
  for (int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]}) close(fd);
}

TEST_F(PrefsUnwritableTest, ASaveAnotherProgramHoldsExclusivelyIsLoadedAndSavedOnceItLetsGo) {
  save_money(250);
  // Another process changes the save in exclusive locking mode, and so holds
  // the file locked from its first write until it closes.
  int to_parent[2], to_child[2];
  ASSERT_EQ(pipe(to_parent), 0);
  ASSERT_EQ(pipe(to_child), 0);
  // The fork comes before this process opens db, because a SQLite connection must not be carried
  // across a fork.
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; UPDATE prefs SET value = 260.0 WHERE key = 'Money'", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
      _exit(1);
    char go = 0;
    if (write(to_parent[1], &go, 1) != 1 || read(to_child[0], &go, 1) != 1) _exit(2);
    // Closing the connection is what lets go of the lock, so the holder keeps it until the byte
    // from the parent arrives.
    _exit(sqlite3_close(db) == SQLITE_OK ? 0 : 3);
  }
  char go = 0;
  ASSERT_EQ(read(to_parent[0], &go, 1), 1);
  std::vector<std::string> notices;
  PrefsDatabase db(dir_, log_);
  db.set_notice_handler([&](const std::string& text) { notices.push_back(text); });
  PreferenceStore store;
  db.load_into(store);
  EXPECT_FALSE(db.is_open());
  EXPECT_EQ(store.get_float("Money"), 260.0f) << "the other program's committed change, from its log";
  ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
  EXPECT_NE(log_.lines()[0].find("loaded the saved game without writing"), std::string::npos) << log_.lines()[0];
  EXPECT_EQ(notices.size(), 1u);

  store.set_float("Money", 300);
  // The flush fails while the lock is held, but 300 stays in the store and the later flush writes
  // it.
  EXPECT_FALSE(db.flush(store));
  ASSERT_EQ(write(to_child[1], &go, 1), 1);
  int status = 0;
  // The holder must have exited before the next flush, or that flush could still meet the lock.
  waitpid(holder, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  for (int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]}) close(fd);
  EXPECT_TRUE(db.flush(store));
  EXPECT_EQ(prefs_test::saved_money(file()), 300.0f);
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_TRUE(moved_aside_files().empty());
}

TEST_F(PrefsUnwritableTest, ADataFolderThatIsAFileIsUsedOnceItIsAFolder) {
  // The data folder's path names a regular file, so prefs.db cannot be created under it.
  const fs::path blocker = dir_ / "plain-file";
  std::ofstream(blocker) << "x";
  PrefsDatabase db(blocker, log_);
  PreferenceStore store;
  db.load_into(store);
  store.set_float("Money", 12);
  double now = 0;
  // Time is passed in, so 600 frames stand for ten seconds without any waiting. The loop below
  // carries on with the same clock and adds 180 / 60 = 3 seconds.
  for (int frame = 0; frame < 600; ++frame, now += 1.0 / 60) db.frame_boundary(store, now);
  EXPECT_FALSE(db.is_open());
  // Only the file is removed. The test makes no folder in its place, so PrefsDatabase has to
  // create it when it tries again.
  fs::remove(blocker);
  for (int frame = 0; frame < 180; ++frame, now += 1.0 / 60) db.frame_boundary(store, now);  // within a retry interval
  EXPECT_TRUE(db.is_open());
  EXPECT_FALSE(store.has_unsaved_changes());
  RawDb raw(blocker / "prefs.db");
  EXPECT_EQ(raw.integer("SELECT CAST(value AS INTEGER) FROM prefs WHERE key = 'Money'"), 12);
  EXPECT_EQ(log_.lines().size(), 2u) << ::testing::PrintToString(log_.lines());  // the warning, and "written again"
}

// Adds up the regular files directly in the folder. Used as the quota, the sum leaves no room for
// any file there to grow.
uint64_t folder_bytes(const fs::path& dir) {
  uint64_t total = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) total += entry.file_size();
  return total;
}

TEST_F(PrefsUnwritableTest, AFullDiskIsCheckpointedToMakeRoomAndOtherwiseToldOnceOnScreen) {
  // Declared before db, vfs and notices are destroyed after it, so both still exist while db
  // closes.
  test_support::FaultyVfs vfs;
  std::vector<std::string> notices;
  PrefsDatabase db(dir_, log_);
  db.set_notice_handler([&](const std::string& text) { notices.push_back(text); });
  PreferenceStore store;
  db.load_into(store);
  for (int i = 0; i < 100; ++i) store.set_string("item" + std::to_string(i), std::string(1000, 'a'));
  ASSERT_TRUE(db.flush(store));
  {
    RawDb raw(file());
    // Moves the first 100 values into prefs.db and cuts the log to nothing, so the size checked
    // below comes from the rewrites alone.
    raw.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  // Rewrites of pages the file already holds pile up in the log.
  for (int round = 0; round < 20; ++round) {
    // The letter runs from 'b' to 'u', so each round changes every value but not its length.
    // Twenty rounds of 100 values of 1000 bytes put about 2,000,000 bytes of text through the log.
    for (int i = 0; i < 100; ++i) store.set_string("item" + std::to_string(i), std::string(1000, 'b' + round % 20));
    ASSERT_TRUE(db.flush(store));
  }
  ASSERT_GT(fs::file_size(dir_ / "prefs.db-wal"), 1000000u);

  // The disk is full now: only a checkpoint makes room.
  vfs.set_quota(folder_bytes(dir_));
  vfs.set_fault(test_support::FaultyVfs::Fault::disk_full, dir_.string());
  store.set_int("after", 1);
  EXPECT_TRUE(db.flush(store));
  // Shows that the flush really ran into the full disk and recovered, and did not just find space
  // to spare.
  EXPECT_GT(vfs.failed_writes(), 0u);
  EXPECT_TRUE(log_.lines().empty()) << ::testing::PrintToString(log_.lines());
  EXPECT_TRUE(notices.empty());

  // Full with nothing left to free: one warning, one notice, however long it lasts.
  vfs.set_fault(test_support::FaultyVfs::Fault::none);
  {
    RawDb raw(file());
    // The fault is lifted for this checkpoint because it may have to write. With the log now
    // empty, a new commit needs space that the quota set next does not give.
    raw.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  vfs.set_quota(folder_bytes(dir_));
  vfs.set_fault(test_support::FaultyVfs::Fault::disk_full, dir_.string());
  for (int frame = 0; frame < 300; ++frame) {
    // A new value in each frame keeps a change waiting, so the failure lasts for all 300 frames.
    store.set_int("frame", frame);
    db.frame_boundary(store, 100 + frame / 60.0);
  }
  EXPECT_TRUE(db.save_failing());
  EXPECT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("The disk is full"), std::string::npos) << notices[0];

  vfs.set_fault(test_support::FaultyVfs::Fault::none);
  // The last frame was at 100 + 299 / 60, about 104.98, so this boundary comes some 95 seconds
  // later. The store still holds the last value, 299, and one boundary must save it.
  db.frame_boundary(store, 200);
  EXPECT_FALSE(db.save_failing());
  RawDb raw(file());
  EXPECT_EQ(raw.integer("SELECT value FROM prefs WHERE key = 'frame'"), 299);
  EXPECT_EQ(raw.integer("SELECT value FROM prefs WHERE key = 'after'"), 1);
}

// A save that was read-only (its folder writable) is written again as soon
// as it is made writable: the -shm index made meanwhile never keeps the
// file's read-only mode, and one an older build left read-only is mended.
TEST_F(PrefsUnwritableTest, ASaveMadeWritableAgainIsWrittenAtTheNextLaunch) {
  int status = 0;
  // Permissions do not bind root, so the body has to run as an ordinary user. When a rerun did
  // that, this process only reports its status and returns.
  switch (test_support::rerun_as_ordinary_user(status)) {
    case test_support::UserRun::unavailable: GTEST_SKIP() << "setpriv is not available: cannot run as an ordinary user";
    case test_support::UserRun::done: EXPECT_EQ(status, 0) << "the test failed as user 65534 (its output is above)"; return;
    case test_support::UserRun::here: break;
  }
  ASSERT_NE(geteuid(), 0u);
  const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms writable = read_only | fs::perms::owner_write;
  struct Case {
    const char* name;
    bool leave_read_only_index;  // a 0444 prefs.db-shm from an older build
  };
  for (const Case& c : {Case{"read-only, then writable", false}, Case{"with a read-only -shm left behind", true}}) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    save_money(100);
    // Only the file is read-only. SQLite can still create -wal and -shm in the folder, and it
    // gives them the permissions of the database file.
    fs::permissions(file(), read_only);
    {
      PrefsDatabase db(dir_, log_);
      PreferenceStore store;
      db.load_into(store);
      EXPECT_EQ(store.get_float("Money"), 100.0f);
      EXPECT_FALSE(db.is_open());
      store.set_float("Money", 150);
      EXPECT_FALSE(db.flush(store));
    }
    for (const char* suffix : {"-shm", "-wal"}) {
      struct stat st {};
      const fs::path companion = dir_ / (std::string("prefs.db") + suffix);
      // A companion file that does not exist is fine; one that does must be writable by its owner,
      // or it would block writing after the save itself is made writable.
      if (::stat(companion.c_str(), &st) == 0) {
        EXPECT_NE(st.st_mode & S_IWUSR, 0u) << companion << " is read-only";
      }
    }
    if (c.leave_read_only_index) {
      std::ofstream(dir_ / "prefs.db-shm") << std::string(32768, '\0');
      // The permissions change after the write, since an ordinary user could not open a read-only
      // file to fill it.
      fs::permissions(dir_ / "prefs.db-shm", read_only);
    }
    fs::permissions(file(), writable);
    // Three launches, each saved.
    for (int money = 200; money <= 400; money += 100) {
      PrefsDatabase db(dir_, log_);
      PreferenceStore store;
      db.load_into(store);
      EXPECT_TRUE(db.is_open());
      EXPECT_EQ(store.get_float("Money"), static_cast<float>(money - 100));
      store.set_float("Money", static_cast<float>(money));
      EXPECT_TRUE(db.flush(store));
    }
    EXPECT_EQ(prefs_test::saved_money(file()), 400.0f);
  }
}

}  // namespace
