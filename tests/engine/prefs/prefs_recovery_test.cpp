// Recovery on the rare days: a save that is missing, empty or damaged while
// backups beside it hold the player's game, backups that hold no game, and a
// recovery that a full disk holds up.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/prefs/prefs_database.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/support/faulty_vfs.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using prefs_test::RawDb;

using prefs_test::read_bytes;
using prefs_test::write_bytes;

uint64_t folder_bytes(const fs::path& dir) {
  uint64_t total = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) total += entry.file_size();
  return total;
}

class PrefsRecoveryTest : public prefs_test::DataDirTest {
 protected:
  // One launch that sets Money and quits cleanly (which backs up).
  void play_and_quit(int money) {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    store.set_int("Money", money);
    ASSERT_TRUE(db.flush(store));
    db.back_up(&store);
  }
  // One launch: what it loads, and it plays `played` more before quitting.
  int launch(int played = 0, std::vector<std::string>* notices = nullptr) {
    PrefsDatabase db(dir_, log_);
    if (notices != nullptr) db.set_notice_handler([notices](const std::string& text) { notices->push_back(text); });
    PreferenceStore store;
    db.load_into(store);
    const int money = store.get_int("Money");
    if (played != 0) {
      store.set_int("Money", money + played);
      db.flush(store);
      db.back_up(&store);
    }
    return money;
  }
  int money_in(const fs::path& file) {
    RawDb raw(file);
    return static_cast<int>(raw.integer("SELECT coalesce((SELECT value FROM prefs WHERE key = 'Money'), -1)"));
  }
  std::string log_text() const { return ::testing::PrintToString(log_.lines()); }

};

// Each case damages a folder holding Money 100 (backup-3), 200 (backup-2),
// 300 (backup-1) and 300 in the save; the next launch must load the game of
// the newest backup that holds one, and say so once in the log and on screen.
TEST_F(PrefsRecoveryTest, AMissingEmptyOrDamagedSaveComesBackFromTheNewestBackupThatHoldsAGame) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    int money;
    const char* logged;
    const char* notice;
  };
  const char* restored = "Your save was damaged and has been restored from its latest backup.";
  const char* found_missing = "Your save was missing and has been restored from its latest backup.";
  auto empty_db = [](const fs::path& file, const char* sql) {
    fs::remove(file);
    RawDb raw(file);
    if (sql[0] != '\0') raw.exec(sql);
  };
  const std::vector<Case> cases = {
      {"the save deleted", [this] { fs::remove(file()); }, 300, "is missing", found_missing},
      {"the save a dangling link",
       [this] {
         fs::remove(file());
         fs::create_symlink(dir_ / "gone.db", file());
       },
       300, "is missing", found_missing},
      {"a kill left prefs.db.new and no prefs.db",
       [this] { fs::rename(file(), dir_ / "prefs.db.new"); }, 300, "is missing", found_missing},
      {"the save 0 bytes", [this] { write_bytes(file(), ""); }, 300, "the file is empty", restored},
      {"the newest backup 0 bytes, the save unreadable",
       [this] {
         write_bytes(backup(1), "");
         write_bytes(file(), std::string(8192, 'x'));
       },
       200, "passed over the backup", restored},
      {"the newest backup without the table, the save missing",
       [&] {
         empty_db(backup(1), "CREATE TABLE other(a)");
         fs::remove(file());
       },
       200, "passed over the backup", found_missing},
      {"the newest backup an empty database, the save missing",
       [&] {
         empty_db(backup(1), "");
         fs::remove(file());
       },
       200, "passed over the backup", found_missing},
      {"the two newest backups with no rows, the save empty",
       [&] {
         empty_db(backup(1), "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)");
         empty_db(backup(2), "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)");
         write_bytes(file(), "");
       },
       100, "holds no game", restored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    play_and_quit(100);
    play_and_quit(200);
    play_and_quit(300);
    log_.clear_lines();
    c.damage();
    std::vector<std::string> notices;
    EXPECT_EQ(launch(0, &notices), c.money);
    ASSERT_EQ(log_.lines().size(), 1u) << log_text();
    EXPECT_NE(log_.lines()[0].find(c.logged), std::string::npos) << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find("restored the backup"), std::string::npos) << log_.lines()[0];
    EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    EXPECT_FALSE(fs::exists(dir_ / "prefs.db.new"));
    // Three launches of play later, the backups hold that game, not a new one.
    for (int i = 0; i < 3; ++i) launch(1);
    EXPECT_EQ(launch(), c.money + 3);
    for (int n = 1; n <= 3; ++n) EXPECT_GE(money_in(backup(n)), c.money) << n;
  }
}

TEST_F(PrefsRecoveryTest, WithNoBackupHoldingAGameAMissingSaveStartsANewGameAndSaysSo) {
  play_and_quit(100);
  write_bytes(backup(1), "");
  fs::remove(file());
  std::vector<std::string> notices;
  EXPECT_EQ(launch(5, &notices), 0);
  ASSERT_EQ(log_.lines().size(), 1u) << log_text();
  EXPECT_NE(log_.lines()[0].find("started with empty preferences"), std::string::npos) << log_.lines()[0];
  EXPECT_EQ(notices, std::vector<std::string>{"Your save is missing and no backup could be read: a new game begins."});
  EXPECT_EQ(launch(), 5);
}

// The disk is full when the damaged save is found: nothing is moved or
// rotated, the player plays the newest backup's game meanwhile, and once
// there is room that game is restored with the play on top of it.
TEST_F(PrefsRecoveryTest, ARecoveryOnAFullDiskChangesNothingUntilThereIsRoom) {
  play_and_quit(100);
  play_and_quit(200);
  play_and_quit(300);
  write_bytes(file(), std::string(8192, 'x'));
  fs::remove(dir_ / "prefs.db-wal");
  fs::remove(dir_ / "prefs.db-shm");
  const std::string damaged = read_bytes(file());
  const std::string backups[] = {read_bytes(backup(1)), read_bytes(backup(2)), read_bytes(backup(3))};
  test_support::FaultyVfs vfs;
  vfs.set_quota(folder_bytes(dir_));
  vfs.set_fault(test_support::FaultyVfs::Fault::disk_full, dir_.string());
  for (int i = 0; i < 3; ++i) {
    std::vector<std::string> notices;
    EXPECT_EQ(launch(7, &notices), 300) << i;
    EXPECT_EQ(notices.size(), 1u) << ::testing::PrintToString(notices);
  }
  EXPECT_TRUE(read_bytes(file()) == damaged) << "the damaged save changed";
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(read_bytes(backup(n)) == backups[n - 1]) << "backup " << n << " changed";
  EXPECT_TRUE(moved_aside_files().empty());

  // Room again while the game runs: the next boundary restores and saves.
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  EXPECT_EQ(store.get_int("Money"), 300);
  store.set_int("Money", 350);
  vfs.set_fault(test_support::FaultyVfs::Fault::none);
  db.frame_boundary(store, 10);
  EXPECT_TRUE(db.is_open());
  EXPECT_FALSE(store.has_unsaved_changes());
  EXPECT_EQ(money_in(file()), 350);
  EXPECT_EQ(moved_aside_files().size(), 1u);
}

// A changed key byte in the primary-key index passes SQLite's quick check;
// left there, the next write of that key makes a second row and a deleted
// key comes back. The full check at open finds it, and as every row of the
// table still reads (newer than any backup), they go into a new save.
TEST_F(PrefsRecoveryTest, IndexDamageTheQuickCheckMissesIsFoundAtOpenAndTheRowsRebuilt) {
  {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    store.set_int("Money", 300);
    store.set_int("Zebra", 1);
    ASSERT_TRUE(db.flush(store));
    db.back_up(&store);
  }
  int64_t index_page = 0, page_size = 0;
  {
    RawDb raw(file());
    index_page = raw.integer("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
    page_size = raw.integer("PRAGMA page_size");
  }
  std::string bytes = read_bytes(file());
  const std::size_t page_start = static_cast<std::size_t>((index_page - 1) * page_size);
  const std::size_t at = bytes.find("Zebra", page_start);
  ASSERT_LT(at, page_start + static_cast<std::size_t>(page_size)) << "the key is on its index page";
  bytes[at] = 'A';
  write_bytes(file(), bytes);
  {
    RawDb raw(file());
    ASSERT_EQ(raw.integer("SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1) << "the quick check misses it";
    ASSERT_EQ(raw.integer("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 0);
  }
  {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    ASSERT_EQ(log_.lines().size(), 1u) << log_text();
    EXPECT_NE(log_.lines()[0].find("damaged"), std::string::npos) << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find("its 2 rows all read"), std::string::npos) << log_.lines()[0];
    EXPECT_EQ(moved_aside_files().size(), 1u);
    EXPECT_EQ(store.get_int("Money"), 300);
    EXPECT_EQ(store.get_int("Zebra"), 1);
    store.set_int("Zebra", 2);
    store.delete_key("Money");
    ASSERT_TRUE(db.flush(store));
  }
  RawDb raw(file());
  EXPECT_EQ(raw.integer("SELECT count(*) FROM prefs WHERE key = 'Zebra'"), 1);
  EXPECT_EQ(raw.integer("SELECT count(*) FROM prefs WHERE key = 'Money'"), 0);
  EXPECT_EQ(raw.integer("SELECT value FROM prefs WHERE key = 'Zebra'"), 2);
}

// Damage that appears while the game runs is found before the backup: the
// damaged save is not copied over a good backup; the game is written from
// memory into a new save, and that is what is backed up.
TEST_F(PrefsRecoveryTest, ABackupIsMadeOnlyOfASaveThatPassesTheFullCheck) {
  play_and_quit(100);
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  store.set_int("Zebra", 7);
  store.set_int("Money", 250);
  ASSERT_TRUE(db.flush(store));
  int64_t index_page = 0, page_size = 0;
  {
    RawDb raw(file());
    raw.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    index_page = raw.integer("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
    page_size = raw.integer("PRAGMA page_size");
  }
  std::string bytes = read_bytes(file());
  const std::size_t page_start = static_cast<std::size_t>((index_page - 1) * page_size);
  const std::size_t at = bytes.find("Zebra", page_start);
  ASSERT_LT(at, page_start + static_cast<std::size_t>(page_size));
  {
    std::fstream out(file(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out.put('A');
  }
  {
    // Another commit makes the game's connection read the pages afresh.
    RawDb raw(file());
    raw.exec("PRAGMA user_version = 1000");
  }
  const std::string good_backup = read_bytes(backup(1));
  store.set_int("Money", 260);
  ASSERT_TRUE(db.flush(store));
  EXPECT_TRUE(db.back_up(&store));
  EXPECT_EQ(moved_aside_files().size(), 1u) << log_text();
  EXPECT_NE(log_text().find("did not back up"), std::string::npos) << log_text();
  RawDb newest(backup(1));
  EXPECT_EQ(newest.integer("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1);
  EXPECT_EQ(newest.integer("SELECT value FROM prefs WHERE key = 'Money'"), 260);
  EXPECT_EQ(newest.integer("SELECT value FROM prefs WHERE key = 'Zebra'"), 7);
  EXPECT_TRUE(read_bytes(backup(2)) == good_backup) << "the good backup moved down, whole";
}

}  // namespace
