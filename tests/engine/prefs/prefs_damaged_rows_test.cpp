// Damage inside a save that SQLite itself finds sound: one bad row costs that
// key, not the game; an index that breaks every write is replaced from memory.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_integrity.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using prefs_test::RawDb;

class PrefsDamagedRowsTest : public prefs_test::DataDirTest {
 protected:
  // A played save: 68 keys and $602.
  void write_save() {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    store.set_float("Money", 602.0f);
    for (int i = 0; i < 67; ++i) store.set_int("Level" + std::to_string(i), i);
    ASSERT_TRUE(db.flush(store));
  }
};

TEST_F(PrefsDamagedRowsTest, OneBadRowIsLeftOutAndLoggedAndTheRestLoads) {
  struct Case {
    const char* name;
    const char* sql;     // run on the saved file by another hand
    const char* reason;  // what the log line says of that row
  };
  const Case cases[] = {
      {"text under an int key", "UPDATE prefs SET value = 'five' WHERE key = 'Level7'",
       "key \"Level7\": a value of kind 'int' holds a text"},
      {"unknown kind", "UPDATE prefs SET kind = 'bool' WHERE key = 'Level7'", "key \"Level7\": unknown kind 'bool'"},
      {"a blob", "UPDATE prefs SET value = x'00ff' WHERE key = 'Level7'", "key \"Level7\": a value of kind 'int' holds a blob"},
      {"an int beyond 32 bits", "UPDATE prefs SET value = 4294967296 WHERE key = 'Level7'",
       "key \"Level7\": the int 4294967296 does not fit 32 bits"},
      {"a key that is a blob", "INSERT INTO prefs VALUES (x'4c', 'int', 1)", "a row's key is not a text"},
      {"an infinite float", "INSERT INTO prefs VALUES ('Fill', 'float', 9e999)", "key \"Fill\": the float is +infinite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    write_save();
    {
      RawDb raw(file());
      raw.exec("PRAGMA ignore_check_constraints = ON");
      raw.exec(c.sql);
    }
    log_.clear_lines();
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    EXPECT_TRUE(moved_aside_files().empty());
    EXPECT_EQ(store.get_float("Money"), 602.0f);
    EXPECT_EQ(store.get_int("Level66"), 66);
    EXPECT_FALSE(store.has_key("Fill"));
    EXPECT_EQ(store.size(), std::string(c.name).starts_with("a key") || std::string(c.name).starts_with("an inf") ? 68u : 67u);
    ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
    EXPECT_NE(log_.lines()[0].find("skipped 1 damaged row: " + std::string(c.reason)), std::string::npos) << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find("kept the other"), std::string::npos) << log_.lines()[0];
    // The game writes the key again and the save is whole once more.
    store.set_int("Level7", 7);
    ASSERT_TRUE(db.flush(store));
  }
}

TEST_F(PrefsDamagedRowsTest, ManyBadRowsMakeOneLineThatNamesTheFirstFew) {
  write_save();
  {
    RawDb raw(file());
    raw.exec("PRAGMA ignore_check_constraints = ON");
    raw.exec("UPDATE prefs SET kind = 'bool' WHERE key LIKE 'Level1%'");  // 11 keys
  }
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  EXPECT_EQ(store.size(), 68u - 11u);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("skipped 11 damaged rows: "), std::string::npos) << log_.lines()[0];
  EXPECT_NE(log_.lines()[0].find("and 8 more"), std::string::npos) << log_.lines()[0];
}

// Overwrites the row id of one entry of the primary-key index: the file
// passes SQLite's open-time check, but every write of that key fails as
// "database disk image is malformed".
void damage_key_index(const fs::path& file, const std::string& key) {
  int64_t root = 0, page_size = 0;
  {
    RawDb raw(file);
    root = raw.integer("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
    page_size = raw.integer("PRAGMA page_size");
    raw.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
  std::string page(static_cast<std::size_t>(page_size), '\0');
  bytes.seekg((root - 1) * page_size);
  bytes.read(page.data(), page_size);
  const std::size_t at = page.find(key);
  ASSERT_NE(at, std::string::npos);
  page[at + key.size()] = 99;  // the row id that follows the key in the index record
  bytes.seekp((root - 1) * page_size);
  bytes.write(page.data(), page_size);
}

// A save beyond the size the full check runs at (prefs_integrity.h): at open
// only the quick check runs, so the index damage is met while saving.
TEST_F(PrefsDamagedRowsTest, ASaveThatTurnsOutMalformedIsMovedAsideAndWrittenFromMemory) {
  const int padding = 2;  // few rows, so the row id the damage points at names none
  {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    for (int i = 0; i < 20; ++i) store.set_int("key" + std::to_string(10 + i), i);
    for (int i = 0; i < padding; ++i) store.set_string("pad" + std::to_string(i), std::string(engine::kFullIntegrityCheckBytes / 2 + 4096, 'p'));
    ASSERT_TRUE(db.flush(store));
  }
  ASSERT_GT(fs::file_size(file()), engine::kFullIntegrityCheckBytes);
  damage_key_index(file(), "key15");

  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  ASSERT_EQ(store.size(), 20u + static_cast<std::size_t>(padding));
  ASSERT_TRUE(log_.lines().empty()) << ::testing::PrintToString(log_.lines());
  store.set_int("key15", 500);
  store.set_int("new", 1);
  EXPECT_TRUE(db.flush(store)) << ::testing::PrintToString(log_.lines());
  EXPECT_FALSE(db.save_failing());
  ASSERT_EQ(moved_aside_files().size(), 1u);
  ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
  EXPECT_NE(log_.lines()[0].find("went bad while saving (database disk image is malformed"), std::string::npos)
      << log_.lines()[0];
  EXPECT_NE(log_.lines()[0].find("wrote the game from memory into a new one"), std::string::npos) << log_.lines()[0];
  // Later saves go to the new file as usual, and it holds the whole game.
  store.set_int("later", 2);
  EXPECT_TRUE(db.flush(store));
  RawDb raw(file());
  EXPECT_EQ(raw.integer("SELECT count(*) FROM prefs"), 22 + padding);
  EXPECT_EQ(raw.integer("SELECT value FROM prefs WHERE key = 'key15'"), 500);
  EXPECT_EQ(raw.integer("SELECT value FROM prefs WHERE key = 'key29'"), 19);
  EXPECT_EQ(raw.integer("SELECT value FROM prefs WHERE key = 'later'"), 2);
}

}  // namespace
