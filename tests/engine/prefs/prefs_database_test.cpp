#include "engine/prefs/prefs_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/prefs/prefs_read_only.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using engine::PrefValue;
using prefs_test::RawDb;

class PrefsDatabaseTest : public prefs_test::DataDirTest {
 protected:
  // Saves `store` through a database that is then closed, as a quit would.
  void save(PreferenceStore& store) {
    PrefsDatabase db(dir_, log_);
    ASSERT_TRUE(db.flush(store));
  }
  PreferenceStore reopen() {
    PrefsDatabase db(dir_, log_);
    PreferenceStore store;
    db.load_into(store);
    return store;
  }
};

// Values that a lossy path would change: the two zeros compare equal, denormals may be flushed to
// zero, and 16777215 is 2 to the 24th less 1, using all 24 bits of a float's precision. Index i
// names the same value when saving and when checking.
const std::vector<float>& awkward_floats() {
  static const std::vector<float> values = {
      111.58809661865234f,
      0.1f,
      -0.0f,
      0.0f,
      1.0f,
      -2.5f,
      FLT_MAX,
      -FLT_MAX,
      FLT_MIN,
      std::numeric_limits<float>::denorm_min(),
      std::bit_cast<float>(0x007fffffu),  // largest denormal
      -std::numeric_limits<float>::denorm_min(),
      16777215.0f,
      3.14159274f,
  };
  return values;
}

// Used both as values and as keys, so no two may be equal. The quotes and SQL would break a
// statement pasted together from text. The explicit length 10 (3 + 1 + 6) keeps the nul and what
// follows it, where a plain literal would end at "nul".
const std::vector<std::string>& awkward_texts() {
  static const std::vector<std::string> values = {
      "",
      "xy",
      "Andrew",
      "\xC3\xA9t\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x8F\x8B",  // accents, CJK, emoji
      "it's \"quoted\" \\ back",
      "'; DROP TABLE prefs; --",
      "Robert'); DELETE FROM prefs WHERE ('1'='1",
      std::string("nul\0inside", 10),
      std::string(100000, 'x'),
  };
  return values;
}

TEST_F(PrefsDatabaseTest, EveryKindRoundTripsBitExactly) {
  const std::vector<int32_t> ints = {0, 1, -1, INT32_MAX, INT32_MIN, 50};
  PreferenceStore store;
  for (std::size_t i = 0; i < awkward_floats().size(); ++i) store.set_float("f" + std::to_string(i), awkward_floats()[i]);
  for (std::size_t i = 0; i < ints.size(); ++i) store.set_int("i" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < awkward_texts().size(); ++i) store.set_string("t" + std::to_string(i), awkward_texts()[i]);
  // Keys are outside input too.
  for (const std::string& key : awkward_texts()) store.set_string(key, "key:" + key);
  save(store);

  PreferenceStore loaded = reopen();
  // 38 entries: 14 floats, 6 ints, 9 texts and the 9 texts again as keys.
  EXPECT_EQ(loaded.size(), store.size());
  for (std::size_t i = 0; i < awkward_floats().size(); ++i) {
    SCOPED_TRACE("float " + std::to_string(awkward_floats()[i]));
    const std::string key = "f" + std::to_string(i);
    ASSERT_EQ(loaded.kind_of(key), engine::PrefKind::Float);
    // Compared as bits, since == would take -0.0f for 0.0f.
    EXPECT_EQ(std::bit_cast<uint32_t>(loaded.get_float(key)), std::bit_cast<uint32_t>(awkward_floats()[i]));
  }
  for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(loaded.get_int("i" + std::to_string(i)), ints[i]);
  for (std::size_t i = 0; i < awkward_texts().size(); ++i) {
    SCOPED_TRACE("text " + awkward_texts()[i].substr(0, 30));
    EXPECT_EQ(loaded.get_string("t" + std::to_string(i)), awkward_texts()[i]);
    EXPECT_EQ(loaded.get_string(awkward_texts()[i]), "key:" + awkward_texts()[i]);
  }
  EXPECT_TRUE(log_.lines().empty());
}

// No amount the game saves is meant to be NaN or infinite, and one that is
// sticks for good (NaN money never changes again): such a value, written by a
// fault or by hand, is dropped at load like any damaged row, and the rest stays.
TEST_F(PrefsDatabaseTest, NonFiniteFloatsAreLeftOutAtLoadAndLogged) {
  const std::vector<std::pair<const char*, float>> cases = {
      {"quiet NaN", std::bit_cast<float>(0x7fc00000u)},
      {"NaN with a payload", std::bit_cast<float>(0xffc00123u)},
      {"+infinity", std::numeric_limits<float>::infinity()},
      {"-infinity", -std::numeric_limits<float>::infinity()},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    std::filesystem::remove(file());
    log_.clear_lines();
    PreferenceStore store;
    store.set_float("Money", value);
    store.set_float("Fill", 0.5f);
    // The save takes the value without complaint; it is the load in reopen that drops it. The
    // finite Fill beside it keeps this from being a file with every row damaged, which would be
    // moved aside.
    save(store);
    PreferenceStore loaded = reopen();
    EXPECT_FALSE(loaded.has_key("Money"));
    EXPECT_EQ(loaded.get_float("Money"), 0.0f);
    EXPECT_EQ(loaded.get_float("Fill"), 0.5f);
    ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
    EXPECT_NE(log_.lines()[0].find("skipped 1 damaged row: key \"Money\": the float is"), std::string::npos)
        << log_.lines()[0];
    EXPECT_TRUE(moved_aside_files().empty());
  }
}

TEST_F(PrefsDatabaseTest, FloatsAreStoredAsTheRealOfTheirExactValue) {
  PreferenceStore store;
  store.set_float("Money", 111.58809661865234f);
  store.set_float("fill", 0.1f);
  save(store);
  RawDb raw(file());
  for (const auto& [key, value] : {std::pair{"Money", 111.58809661865234f}, std::pair{"fill", 0.1f}}) {
    RawDb::Cell cell = raw.cell(key);
    EXPECT_EQ(cell.type, "real") << key;
    // A double holds each float exactly, so equality is right here: 0.1f must come back as
    // 0.10000000149..., not as 0.1.
    EXPECT_EQ(cell.real, static_cast<double>(value)) << key;
  }
  EXPECT_EQ(raw.integer("SELECT count(*) FROM prefs WHERE kind = 'float'"), 2);
}

TEST_F(PrefsDatabaseTest, TheTableRefusesRowsOtherWritersGetWrong) {
  { PrefsDatabase db(dir_, log_); }
  RawDb raw(file());
  EXPECT_TRUE(raw.try_exec("INSERT INTO prefs VALUES ('ok', 'int', 1)"));
  EXPECT_FALSE(raw.try_exec("INSERT INTO prefs VALUES ('k', 'bool', 1)"));
  EXPECT_FALSE(raw.try_exec("INSERT INTO prefs VALUES ('k', 'int', NULL)"));
  // SQLite lets NULL into a primary key that is not an integer one unless the table forbids it, so
  // this refusal needs a rule of its own.
  EXPECT_FALSE(raw.try_exec("INSERT INTO prefs VALUES (NULL, 'int', 1)"));
  EXPECT_FALSE(raw.try_exec("INSERT INTO prefs VALUES ('ok', 'int', 2)"));
  EXPECT_EQ(raw.integer("SELECT count(*) FROM prefs"), 1);
}

TEST_F(PrefsDatabaseTest, AKeyThatChangesKindIsSavedWithItsNewKind) {
  PreferenceStore store;
  store.set_int("speed", 2);
  save(store);
  store.set_string("speed", "fast");
  // The kind and the value have to change together in the one row: 'fast' left under 'int' would
  // be skipped as damaged at the next load.
  save(store);
  PreferenceStore loaded = reopen();
  EXPECT_EQ(loaded.kind_of("speed"), engine::PrefKind::Text);
  EXPECT_EQ(loaded.get_string("speed"), "fast");
}

TEST_F(PrefsDatabaseTest, DeletionsPersistAcrossReopen) {
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> change;
    std::vector<std::string> keys_after;
  };
  const std::vector<Case> cases = {
      {"delete one", [](auto& s) { s.delete_key("b"); }, {"a", "c"}},
      {"delete all", [](auto& s) { s.delete_all(); }, {}},
      {"delete all then store again",
       [](auto& s) {
         s.delete_all();
         s.set_int("c", 3);
         s.set_int("x", 9);
       },
       {"c", "x"}},
      {"delete then write back", [](auto& s) {
         s.delete_key("a");
         s.set_int("a", 1);
       }, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file());
    PreferenceStore store;
    store.set_int("a", 1);
    store.set_float("b", 2.0f);
    store.set_string("c", "three");
    save(store);
    // The first save puts all three rows in the file, so the second has to remove rows and not
    // merely leave them unwritten.
    c.change(store);
    save(store);
    std::vector<std::string> keys;
    PreferenceStore loaded = reopen();
    for (const auto& entry : loaded.entries()) keys.emplace_back(entry.key);
    EXPECT_EQ(keys, c.keys_after);
    if (loaded.has_key("x")) {
      EXPECT_EQ(loaded.get_int("c"), 3);
    }
  }
}

TEST_F(PrefsDatabaseTest, UnchangedWritesScheduleNoWriteAndWriteNothing) {
  {
    PreferenceStore store;
    store.set_int("CycleLevel", 3);
    store.set_float("Money", -0.0f);
    store.set_float("odd", std::bit_cast<float>(0x80000001u));
    store.set_string("abc", "xy");
    save(store);
  }
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  RawDb raw(file());
  // data_version changes when another connection commits, so raw has to stay open beside db. It is
  // read after the load, so that anything written by opening is not counted.
  const int64_t version = raw.data_version();

  // A frame step that rewrites everything it read, as the station controllers do.
  for (int frame = 0; frame < 120; ++frame) {
    store.set_int("CycleLevel", store.get_int("CycleLevel"));
    store.set_float("Money", -0.0f);
    store.set_float("odd", std::bit_cast<float>(0x80000001u));
    store.set_string("abc", "xy");
    store.delete_key("never-there");
    ASSERT_FALSE(store.has_unsaved_changes()) << "frame " << frame;
    // 120 frames at 60 a second cover nearly 2 seconds, several intervals of 0.25 s, so it is the
    // lack of changes and not the interval that holds commits back.
    db.frame_boundary(store, frame / 60.0);
  }
  EXPECT_TRUE(db.flush(store));
  EXPECT_EQ(db.commits(), 0u);
  EXPECT_EQ(raw.data_version(), version);

  // The same probe sees a real change, even one that compares equal as a number.
  store.set_float("Money", 0.0f);
  db.frame_boundary(store, 10.0);
  EXPECT_EQ(db.commits(), 1u);
  EXPECT_NE(raw.data_version(), version);
}

TEST_F(PrefsDatabaseTest, CommitsAtMostOncePerIntervalWhileTheStoreKeepsChanging) {
  PrefsDatabase db(dir_, log_);
  ASSERT_EQ(db.commit_interval(), 0.25);
  PreferenceStore store;
  db.load_into(store);
  RawDb raw(file());
  // Reads through a second connection, so it sees committed data and not what is pending in the
  // store; -1 stands for no row yet.
  auto saved_frame = [&] { return raw.cell("frame").type == "missing" ? -1 : static_cast<int>(raw.cell("frame").real); };

  struct Step {
    double now;
    int write;  // the frame number written in this frame, or -1 for a frame that changes nothing
    int saved;  // what the file holds after the frame boundary
  };
  const std::vector<Step> steps = {
      {0.00, 1, 1},    // the first change is written at once
      {0.10, 2, 1},    // too soon after the last commit
      {0.20, 3, 1},
      {0.26, 4, 4},    // an interval later: everything pending goes out
      {0.30, -1, 4},
      {1.00, -1, 4},   // nothing changed: nothing written
      {1.00, 5, 5},    // after a quiet spell a change goes out at once
      {1.05, 6, 5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("t=" + std::to_string(step.now));
    if (step.write >= 0) store.set_int("frame", step.write);
    db.frame_boundary(store, step.now);
    EXPECT_EQ(saved_frame(), step.saved);
  }
  // The commits at 0.00, 0.26 and 1.00. Frame 6 at 1.05 came 0.05 s after the last, so it is still
  // pending.
  EXPECT_EQ(db.commits(), 3u);
  EXPECT_TRUE(store.has_unsaved_changes());
  EXPECT_TRUE(db.flush(store));  // a flush does not wait for the interval
  EXPECT_EQ(saved_frame(), 6);

  db.set_commit_interval(0.5);
  store.set_int("frame", 7);
  db.frame_boundary(store, 1.40);  // 0.4 s after the last boundary commit
  EXPECT_EQ(saved_frame(), 6);
  // 0.51 s after the commit at 1.00, so it is due. The flush in between did not restart the wait:
  // counted from 1.05, only 0.46 s would have passed.
  db.frame_boundary(store, 1.51);
  EXPECT_EQ(saved_frame(), 7);
}

// What --export reads while a game runs: the commits still in the log, a
// consistent snapshot, and nothing made or changed in the data folder.
TEST_F(PrefsDatabaseTest, ALiveSaveIsReadWithItsLogAndNothingBesideItChanges) {
  namespace fs = std::filesystem;
  PrefsDatabase db(dir_, log_);
  PreferenceStore store;
  db.load_into(store);
  store.set_int("Money", 5);
  store.set_string("Name", "Bo");
  ASSERT_TRUE(db.flush(store));
  ASSERT_GT(fs::file_size(dir_ / "prefs.db-wal"), 0u);
  std::vector<std::string> before;
  for (const auto& entry : fs::directory_iterator(dir_)) before.push_back(entry.path().filename().string());
  std::sort(before.begin(), before.end());

  const engine::Result<engine::RowsRead> read = engine::read_live_save(file());
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(read->rows.size(), 2u);
  std::vector<std::string> after;
  for (const auto& entry : fs::directory_iterator(dir_)) after.push_back(entry.path().filename().string());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
  // The game goes on saving as if nobody had looked.
  store.set_int("Money", 6);
  EXPECT_TRUE(db.flush(store));
}

}  // namespace
