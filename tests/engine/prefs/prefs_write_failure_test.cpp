/*
 * Drives PrefsDatabase against a file whose write lock a second connection holds, and against a
 * data folder that cannot be created. Changes gather in a PreferenceStore, flush or frame_boundary
 * tries to write them, and the tests read the outcome from the return values, the store's unsaved
 * flag and the lines in log_. Rolling the second connection back lets the next attempt succeed.
 * The databases of a test share dir_ and log_, so log counts cover every one opened since the last
 * clear.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/prefs/prefs_database.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using prefs_test::RawDb;

class PrefsWriteFailureTest : public prefs_test::DataDirTest {
 protected:
  // Loads through a second PrefsDatabase into a fresh store, so the result comes from the file and
  // not from the store under test. Values go through get_int, so it suits integer preferences
  // only.
  std::vector<std::string> keys_on_disk() {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    std::vector<std::string> keys;
    for (const auto& entry : store.entries()) keys.push_back(std::string(entry.key) + "=" + std::to_string(store.get_int(entry.key)));
    return keys;
  }
  std::size_t lines_containing(std::string_view fragment) {
    std::size_t n = 0;
    // The comparison adds 0 or 1, so a line holding the fragment twice still counts once.
    for (const auto& line : log_.lines()) n += line.find(fragment) != std::string::npos;
    return n;
  }

};

// Another process holding the write lock stands in for a full disk or a
// read-only folder: tests run as root, which ignores file permissions.
TEST_F(PrefsWriteFailureTest, FailedWriteStaysPendingWarnsOnceAndIsRetried) {
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> change;
    std::vector<std::string> saved_after;
  };
  // Each case starts from a=1 and b=2 on disk. late=1 is set while the lock is held, so it ends up
  // in every list.
  const std::vector<Case> cases = {
      {"changed key", [](auto& s) { s.set_int("a", 10); }, {"a=10", "b=2", "late=1"}},
      {"new key", [](auto& s) { s.set_int("c", 3); }, {"a=1", "b=2", "c=3", "late=1"}},
      {"deleted key", [](auto& s) { s.delete_key("a"); }, {"b=2", "late=1"}},
      {"delete all and a new key", [](auto& s) {
         s.delete_all();
         s.set_int("z", 26);
       }, {"late=1", "z=26"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file());
    log_.clear_lines();
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    store.set_int("a", 1);
    store.set_int("b", 2);
    ASSERT_TRUE(db.flush(store));

    auto lock = std::make_unique<RawDb>(file());
    // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would wait for the first write,
    // and the flush below could go through.
    lock->exec("BEGIN IMMEDIATE");
    c.change(store);
    double now = 10.0;
    // 100 frames of 1/60 s cover about 1.7 seconds of failing saves, which must still leave a
    // single log line.
    for (int frame = 0; frame < 100; ++frame, now += 1.0 / 60) db.frame_boundary(store, now);
    EXPECT_FALSE(db.flush(store));
    EXPECT_TRUE(db.save_failing());
    EXPECT_TRUE(store.has_unsaved_changes());
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(lines_containing("warning: cannot save preferences to " + file().string()), 1u);
    // The game plays on from memory, and later changes join the pending ones.
    store.set_int("late", 1);
    lock->exec("ROLLBACK");
    lock.reset();

    db.frame_boundary(store, now);
    EXPECT_FALSE(db.save_failing());
    EXPECT_FALSE(store.has_unsaved_changes());
    EXPECT_EQ(log_.lines().size(), 2u);
    EXPECT_EQ(lines_containing("info: preferences saved to " + file().string() + " again"), 1u);
    EXPECT_EQ(keys_on_disk(), c.saved_after);
  }
}

TEST_F(PrefsWriteFailureTest, ASecondFailureAfterRecoveryWarnsAgain) {
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  for (int round = 0; round < 2; ++round) {
    RawDb lock(file());
    lock.exec("BEGIN IMMEDIATE");
    // The value differs per round, so the second round has a real change to write. Four flushes
    // fail in all, yet only two warnings are expected.
    store.set_int("round", round);
    EXPECT_FALSE(db.flush(store));
    EXPECT_FALSE(db.flush(store));
    lock.exec("ROLLBACK");
    EXPECT_TRUE(db.flush(store));
  }
  EXPECT_EQ(lines_containing("warning: cannot save"), 2u);
  EXPECT_EQ(lines_containing("again"), 2u);
}

TEST_F(PrefsWriteFailureTest, AFileLockedByAnotherRunIsReadAndNeverMovedAside) {
  {
    // The block closes this database before the lock is taken, so 250 must come from the file.
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    store.set_float("Money", 250.0f);
    ASSERT_TRUE(db.flush(store));
  }
  RawDb lock(file());
  lock.exec("BEGIN IMMEDIATE");
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  EXPECT_TRUE(db.is_open());
  EXPECT_EQ(store.get_float("Money"), 250.0f);
  EXPECT_TRUE(moved_aside_files().empty());
  EXPECT_TRUE(log_.lines().empty());
  lock.exec("ROLLBACK");
}

TEST_F(PrefsWriteFailureTest, UnusableDataFolderRunsFromMemoryWithOneWarning) {
  // A plain file as the parent makes creating the folder fail, even for root.
  const auto not_a_folder = dir_ / "plain-file";
  std::ofstream(not_a_folder) << "x";
  PrefsDatabase db(not_a_folder / "gymtap", log_);
  PreferenceStore store;
  db.load_into(store);
  EXPECT_FALSE(db.is_open());
  store.set_int("CycleLevel", 2);
  for (int frame = 0; frame < 30; ++frame) db.frame_boundary(store, frame);
  EXPECT_FALSE(db.flush(store));
  EXPECT_EQ(store.get_int("CycleLevel"), 2);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("cannot create the data folder " + (not_a_folder / "gymtap").string()), std::string::npos);
}

}  // namespace
