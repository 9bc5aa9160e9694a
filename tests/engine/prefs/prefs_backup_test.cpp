// Backups beside the save, and a damaged save brought back from them.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/prefs_database.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using prefs_test::RawDb;

class PrefsBackupTest : public prefs_test::DataDirTest {
 protected:
  // One session that saves Money = `money` and backs up at its end, as a clean quit does.
  void play_and_quit(float money) {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    store.set_float("Money", money);
    store.set_int("CycleLevel", static_cast<int>(money));
    ASSERT_TRUE(db.flush(store));
    ASSERT_TRUE(db.back_up());
  }
};

TEST_F(PrefsBackupTest, BackupsComeAtMostOncePerIntervalOfPlayAndTheOldestGoes) {
  PrefsDatabase db(dir_, log_);
  db.set_backup_interval(60);
  PreferenceStore store;
  db.load_into(store);
  // Ten minutes of play at 4 commits a second; money follows the minute.
  for (double now = 0; now < 600; now += 0.25) {
    store.set_float("Money", static_cast<float>(static_cast<int>(now / 60)));
    store.set_float("tick", static_cast<float>(now));
    db.frame_boundary(store, now);
  }
  ASSERT_EQ(db.backups().existing().size(), 3u);
  // Made at minutes 1 to 9 (each holding the minute's first commit); the last three are kept.
  EXPECT_EQ(prefs_test::saved_money(backup(1)), 9.0f);
  EXPECT_EQ(prefs_test::saved_money(backup(2)), 8.0f);
  EXPECT_EQ(prefs_test::saved_money(backup(3)), 7.0f);
  EXPECT_FALSE(fs::exists(backup(4)));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.db.backup-new"));
  // Nothing committed since the last: no new copy pushes a good one out.
  db.flush(store);
  EXPECT_TRUE(db.back_up());
  EXPECT_FALSE(db.back_up());
  EXPECT_TRUE(log_.lines().empty()) << ::testing::PrintToString(log_.lines());
}

TEST_F(PrefsBackupTest, ASaveWithEveryRowDamagedComesBackFromItsNewestBackup) {
  play_and_quit(100);
  play_and_quit(602);
  {
    RawDb raw(file());
    raw.exec("PRAGMA ignore_check_constraints = ON");
    raw.exec("UPDATE prefs SET kind = 'bool'");
  }
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  EXPECT_EQ(store.get_float("Money"), 602.0f);
  EXPECT_EQ(store.get_int("CycleLevel"), 602);
  EXPECT_EQ(moved_aside_files().size(), 1u);
  ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
  EXPECT_NE(log_.lines()[0].find("every row is damaged"), std::string::npos) << log_.lines()[0];
  EXPECT_NE(log_.lines()[0].find("restored the backup " + backup(1).string()), std::string::npos) << log_.lines()[0];
  // The restored save is an ordinary one, and the backups are all still there.
  store.set_float("Money", 603);
  EXPECT_TRUE(db.flush(store));
  EXPECT_EQ(db.backups().existing().size(), 2u);
}

TEST_F(PrefsBackupTest, AnUnreadableBackupIsPassedOverForTheNextGoodOne) {
  play_and_quit(100);
  play_and_quit(200);
  std::ofstream(backup(1), std::ios::trunc) << "not a database at all, just some text long enough";
  std::ofstream(file(), std::ios::trunc) << "damaged beyond reading, as a full disk can leave it";
  std::vector<std::string> notices;
  PrefsDatabase db(dir_, log_);
  db.set_notice_handler([&](const std::string& text) { notices.push_back(text); });
  PreferenceStore store;
  db.load_into(store);
  EXPECT_EQ(store.get_float("Money"), 100.0f);
  ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
  EXPECT_NE(log_.lines()[0].find("restored the backup " + backup(2).string()), std::string::npos) << log_.lines()[0];
  EXPECT_EQ(notices, std::vector<std::string>{"Your save was damaged and has been restored from its latest backup."});
}

TEST_F(PrefsBackupTest, ReplacingTheWholeSaveKeepsABackupOfWhatItReplaced) {
  play_and_quit(100);
  PrefsDatabase db(dir_, log_);
  const engine::PrefRows rows = {{"Money", 5.5f}, {"Name", std::string("Andrew")}};
  ASSERT_TRUE(db.replace_all(rows));
  EXPECT_EQ(prefs_test::saved_money(backup(1)), 100.0f);
  PreferenceStore store;
  PrefsDatabase reopened(dir_, log_);
  reopened.load_into(store);
  EXPECT_EQ(store.size(), 2u);
  EXPECT_EQ(store.get_float("Money"), 5.5f);
  EXPECT_EQ(store.get_string("Name"), "Andrew");
}

}  // namespace
