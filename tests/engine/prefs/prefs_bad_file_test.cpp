/*
 * Opens save files that are damaged in many ways and checks that the game can still start and
 * save. The parameterised suite makes one bad file per case, opens it through PrefsDatabase, and
 * expects a single warning, the old file moved aside and an empty store that saves again. The
 * other tests cover a good file, write-ahead logs beside or without their file, random damage, and
 * several bad files in a row. Inner blocks in these tests close a database or raw connection
 * before its files are looked at or opened again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <random>

#include "engine/prefs/prefs_database.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PreferenceStore;
using engine::PrefsDatabase;
using prefs_test::RawDb;

using prefs_test::read_bytes;
using prefs_test::write_bytes;

// The same seed gives the same bytes on every run, so a failing case can be repeated. The cast
// keeps the low byte of each random number.
std::string noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A real save with enough keys to span several pages.
void write_real_save(const fs::path& dir) {
  // A log of its own keeps anything reported while the file is made out of the log that a test
  // counts.
  Log quiet;
  PrefsDatabase db(dir, quiet);
  PreferenceStore store;
  // 300 values of 100 bytes are 30,000 bytes of text, so cutting the file in half or overwriting
  // it past its first 4096 bytes hits real rows.
  for (int i = 0; i < 300; ++i) store.set_string("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  // The database closes when this function returns, so callers change a file that is no longer
  // open.
  db.flush(store);
}

// A file some other program (or a hostile hand) made with our table name.
void write_foreign_table(const fs::path& file, const std::string& sql) {
  RawDb raw(file);
  raw.exec(sql);
}

// The columns have no types and no CHECK constraints, so SQLite keeps each value as it was
// written: '1.5' stays a text and 5 stays an integer. That lets the cases pair a kind with a value
// that does not fit it. The primary key is needed too, as the NoPrimaryKey case shows.
const char* kLooseTable = "CREATE TABLE prefs(key PRIMARY KEY, kind, value);";

struct BadFile {
  friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Gets both the directory, from which write_real_save makes a whole save first, and the path of
  // the file to damage.
  std::function<void(const fs::path& dir, const fs::path& file)> make;
  const char* reason;  // what the log line must say happened
};

// DataDirTest already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class PrefsBadFileTest : public prefs_test::DataDirTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsBadFileTest, IsMovedAsideWithOneWarningAndTheGameStartsFresh) {
  const BadFile& bad = GetParam();
  bad.make(dir_, file());
  // The ADirectory case has no bytes to read, so the contents are compared only for regular files.
  const bool regular = fs::is_regular_file(file());
  const std::string original = regular ? read_bytes(file()) : std::string();

  Log log;
  // Keeps the expected warning off the console; it still reaches lines(), which the checks below
  // read.
  log.set_stderr_level(engine::LogLevel::error);
  PreferenceStore store;
  // Loading must replace what the store held, even when the file gives no rows at all.
  store.set_int("left over from before", 1);
  {
    // The block closes this database before the moved file is read and the new save is opened a
    // second time.
    PrefsDatabase db(dir_, log);
    db.load_into(store);
    EXPECT_TRUE(db.is_open());
    EXPECT_TRUE(store.empty());
    EXPECT_FALSE(store.has_unsaved_changes());

    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    const std::string line = log.lines()[0];
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(line.rfind("warning: ", 0), 0u) << line;
    EXPECT_NE(line.find(file().string()), std::string::npos) << line;
    EXPECT_NE(line.find(bad.reason), std::string::npos) << line;
    EXPECT_NE(line.find("moved it aside to"), std::string::npos) << line;

    store.set_int("CycleLevel", 1);
    EXPECT_TRUE(db.flush(store));
  }
  std::vector<fs::path> aside = moved_aside_files();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_NE(log.lines()[0].find(aside[0].string()), std::string::npos);
  EXPECT_EQ(aside[0].filename().string().rfind("prefs.db.corrupt-2", 0), 0u) << aside[0];
  if (regular) {
    EXPECT_EQ(read_bytes(aside[0]), original) << "the bad file is kept as it was";
  }

  // The fresh file is a good one: reopening is silent and has what was saved.
  Log second;
  // A new log keeps the first opening's warning out of the check for silence.
  PrefsDatabase db(dir_, second);
  PreferenceStore reopened;
  db.load_into(reopened);
  EXPECT_EQ(reopened.get_int("CycleLevel"), 1);
  EXPECT_EQ(reopened.size(), 1u);
  EXPECT_TRUE(second.lines().empty()) << ::testing::PrintToString(second.lines());
  EXPECT_EQ(moved_aside_files().size(), 1u);
}

// The cases go from files that SQLite cannot read, through tables whose rows have a bad key, kind
// or value, to tables of the wrong shape and a path that is no file. Each reason is looked for as
// part of the log line. Some are SQLite's own words, such as "no such column", so a change of its
// wording would fail here.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsBadFileTest,
    ::testing::Values(
        BadFile{"Garbage", [](auto&, auto& f) { write_bytes(f, noise(8192, 1)); }, "not a database"},
        BadFile{"PlainText", [](auto&, auto& f) { write_bytes(f, "Money=100\nCycleLevel=3\n"); }, "not a database"},
        BadFile{"ZeroLength", [](auto&, auto& f) { write_bytes(f, ""); }, "empty"},
        BadFile{"CutInsideTheHeader",
                [](auto& d, auto& f) {
                  write_real_save(d);
                  // SQLite's header takes 100 bytes, so 60 bytes end inside it.
                  fs::resize_file(f, 60);
                },
                "malformed"},
        BadFile{"TruncatedToHalf",
                [](auto& d, auto& f) {
                  write_real_save(d);
                  // The header is whole but speaks of a longer file than the one that is left.
                  fs::resize_file(f, fs::file_size(f) / 2);
                },
                "malformed"},
        BadFile{"PagesOverwritten",
                [](auto& d, auto& f) {
                  write_real_save(d);
                  std::string bytes = read_bytes(f);
                  // The first 4096 bytes stay as they were, so the header is still good and the
                  // damage lies behind it. The subtraction needs a save longer than that, which
                  // the 300 keys provide.
                  std::string junk = noise(bytes.size() - 4096, 2);
                  bytes.replace(4096, junk.size(), junk);
                  write_bytes(f, bytes);
                },
                "damaged"},
        BadFile{"UnknownKind",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('a', 'bool', 1);"); },
                "key \"a\": unknown kind 'bool'"},
        BadFile{"KindIsNotText",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('a', 1, 1);"); },
                "key \"a\": the kind is an integer"},
        BadFile{"IntHoldsText",
                [](auto&, auto& f) {
                  write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('Money', 'int', 'five');");
                },
                "key \"Money\": a value of kind 'int' holds a text"},
        BadFile{"IntWiderThan32Bits",
                [](auto&, auto& f) {
                  // The number is 2 to the power of 40. SQLite stores integers of up to 64 bits,
                  // so the row goes in without complaint and has to be caught when it is read.
                  write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('n', 'int', 1099511627776);");
                },
                "does not fit 32 bits"},
        BadFile{"FloatHoldsText",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('f', 'float', '1.5');"); },
                "a value of kind 'float' holds a text"},
        BadFile{"FloatHoldsAPlainInteger",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('f', 'float', 5);"); },
                "a float holds the integer 5"},
        BadFile{"FloatOutOfRange",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('f', 'float', 1e300);"); },
                "the float 1e+300 is out of range"},
        BadFile{"TextHoldsBlob",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('t', 'text', x'00ff');"); },
                "a value of kind 'text' holds a blob"},
        BadFile{"NullValue",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES ('t', 'text', NULL);"); },
                "holds null"},
        BadFile{"KeyIsBlob",
                [](auto&, auto& f) { write_foreign_table(f, std::string(kLooseTable) + "INSERT INTO prefs VALUES (x'61', 'int', 1);"); },
                "key is not a text"},
        BadFile{"WrongColumns",
                [](auto&, auto& f) { write_foreign_table(f, "CREATE TABLE prefs(name, data); INSERT INTO prefs VALUES (1, 2);"); },
                "no such column"},
        BadFile{"NoPrimaryKey",
                [](auto&, auto& f) { write_foreign_table(f, "CREATE TABLE prefs(key, kind, value);"); },
                "ON CONFLICT"},
        BadFile{"ADirectory", [](auto&, auto& f) { fs::create_directory(f); }, "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

class PrefsGoodFileTest : public prefs_test::DataDirTest {};

TEST_F(PrefsGoodFileTest, AGoodFileIsKeptAndOpensSilently) {
  // The counterpart to the bad cases: a check that is too strict would move this save aside and
  // lose its 300 keys.
  write_real_save(dir_);
  Log log;
  PrefsDatabase db(dir_, log);
  PreferenceStore store;
  db.load_into(store);
  EXPECT_EQ(store.size(), 300u);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(moved_aside_files().empty());
}

TEST_F(PrefsGoodFileTest, ABadFileMovesAsideTogetherWithItsUncheckpointedLog) {
  {
    // The bad row lives only in the write-ahead log, as after a crash.
    RawDb raw(file());
    // The order matters: the table is created before the journal mode changes, so it is in the
    // main file, while the row inserted afterwards goes to the log.
    raw.exec(std::string(kLooseTable) + "PRAGMA journal_mode=WAL; INSERT INTO prefs VALUES ('a', 'bool', 1);");
    // SQLite normally copies the log into the file and deletes it when the last connection closes;
    // this keeps it on disk.
    raw.keep_wal_on_close();
  }
  // Confirms the setup, since without a log on disk the rest would not test what it is meant to.
  ASSERT_TRUE(fs::exists(dir_ / "prefs.db-wal"));
  Log log;
  log.set_stderr_level(engine::LogLevel::error);
  {
    PrefsDatabase db(dir_, log);
    PreferenceStore store;
    db.load_into(store);
    EXPECT_TRUE(store.empty());
  }
  EXPECT_EQ(log.lines().size(), 1u);
  std::vector<fs::path> aside = moved_aside_files();
  ASSERT_EQ(aside.size(), 1u);
  std::vector<fs::path> with_companions = moved_aside_files(true);
  // SQLite finds a log by the name of its database file, so the log must take the moved file's new
  // name with "-wal" at the end.
  EXPECT_NE(std::find(with_companions.begin(), with_companions.end(), aside[0].string() + "-wal"), with_companions.end());
  // The evidence is intact: the pair still shows the bad row.
  RawDb kept(aside[0]);
  // The row was never in the main file, so a count of 1 means that the log moved along with it and
  // was read under the new name.
  EXPECT_EQ(kept.integer("SELECT count(*) FROM prefs WHERE kind = 'bool'"), 1);
}

TEST_F(PrefsGoodFileTest, ALogLeftWithoutItsFileIsNotReplayedIntoANewOne) {
  {
    RawDb raw(file());
    raw.exec(std::string(kLooseTable) + "PRAGMA journal_mode=WAL;");
    // These fifty rows are written after the switch to write-ahead logging, so they go through the
    // log that stays behind.
    for (int i = 0; i < 50; ++i) raw.exec("INSERT INTO prefs VALUES ('old" + std::to_string(i) + "', 'int', 1);");
    raw.keep_wal_on_close();
  }
  fs::remove(file());  // someone deleted the save but not its companions
  ASSERT_TRUE(fs::exists(dir_ / "prefs.db-wal"));
  Log log;
  {
    PrefsDatabase db(dir_, log);
    PreferenceStore store;
    db.load_into(store);
    // Any row here would have come from the old log, since the file it belonged to is gone.
    EXPECT_TRUE(store.empty()) << store.size();
    store.set_int("new", 1);
    EXPECT_TRUE(db.flush(store));
  }
  PrefsDatabase db(dir_, log);
  PreferenceStore store;
  db.load_into(store);
  // Opening again shows what reached the disk: one key, with no old row slipping in later. The log
  // covers both openings and must stay empty, because a stray companion is not reported as a
  // damaged save.
  EXPECT_EQ(store.size(), 1u);
  EXPECT_EQ(store.get_int("new"), 1);
  EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
}

// Random damage to a real save: whatever survives is either read as it is
// or moved aside with one warning, and the game can always save afterwards.
TEST_F(PrefsGoodFileTest, RandomDamageNeverCrashesAndLeavesASavableStore) {
  write_real_save(dir_);
  const std::string good = read_bytes(file());
  // The fixed seed makes the rounds repeatable, and the trace names the round that failed.
  std::mt19937 random(12345);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each round starts from an empty directory, so files moved aside or left by the round before
    // cannot upset the checks.
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    std::string bytes = good;
    // Between 1 and 16 bytes are overwritten. A random byte may equal the old one or land where
    // nothing is read, so a round may pass without any warning.
    const int flips = 1 + static_cast<int>(random() % 16);
    for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
    // About one round in four also cuts the file, to a length from 0 up to one byte less than it
    // had.
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    write_bytes(file(), bytes);

    Log log;
    log.set_stderr_level(engine::LogLevel::error);
    PrefsDatabase db(dir_, log);
    PreferenceStore store;
    db.load_into(store);
    ASSERT_LE(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    // Either the damage cost some rows (named in the line) and the rest
    // loaded, or only the indexes were hurt and every row that reads went
    // into a new save, or the file was moved aside and the game starts fresh.
    const bool skipped_rows = !log.lines().empty() && log.lines()[0].find("damaged row") != std::string::npos &&
                              log.lines()[0].find("moved it aside") == std::string::npos;
    const bool rebuilt = !log.lines().empty() && log.lines()[0].find("wrote them into a new save") != std::string::npos;
    // The file may stay in place only if nothing was reported or some rows were skipped. In the
    // other outcomes, a rebuilt save or a fresh start, a file must have been moved aside.
    // Comparing the two conditions checks both directions at once.
    ASSERT_EQ(log.lines().empty() || skipped_rows, moved_aside_files().empty()) << ::testing::PrintToString(log.lines());
    if (!log.lines().empty() && !skipped_rows && !rebuilt) {
      EXPECT_TRUE(store.empty());
    }
    // Either message says that rows were saved from the damage, so an empty store would contradict
    // the log.
    if (skipped_rows || rebuilt) {
      EXPECT_FALSE(store.empty());
    }
    // The real save has no such key, so this is a change that flush has to write.
    store.set_int("after damage", round);
    ASSERT_TRUE(db.flush(store));
  }
}

TEST_F(PrefsGoodFileTest, ASecondBadFileInTheSameSecondGetsItsOwnName) {
  Log log;
  log.set_stderr_level(engine::LogLevel::error);
  for (unsigned i = 0; i < 3; ++i) {
    write_bytes(file(), noise(4096, 10 + i));
    // Opening is enough to find the bad file and move it aside; load_into is not needed. The
    // database closes at the end of the round, and the next round writes new noise to the same
    // path.
    PrefsDatabase db(dir_, log);
  }
  // Three rounds can fall within one second, so a name made from the time alone could repeat and
  // one file would take the place of another.
  EXPECT_EQ(moved_aside_files().size(), 3u);
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
