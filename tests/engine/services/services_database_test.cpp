// services.db on disk: what survives a relaunch, and what a broken file does.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "tests/engine/services/services_test_support.h"

namespace {

using namespace services_test;
namespace fs = std::filesystem;

// Lists the broken saves that were renamed in this folder. The write-ahead log and shared memory
// files are left out, so one broken save counts once even if its companions were moved with it.
std::vector<fs::path> moved_aside(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("services.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

// Replaces the whole file with exactly these bytes. The stream closes on return, so the next open
// sees all of them.
void write_file(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Returns the file byte for byte, or an empty string if it cannot be opened.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs statements over a connection of its own, apart from the services. A failed ASSERT returns
// from this helper only, not from the test that called it.
void run_sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

int warnings(const engine::Log& log) {
  int count = 0;
  for (const auto& line : log.lines()) count += line.rfind("warning", 0) == 0;
  return count;
}

// A save with a score and an unlock, written by a normal launch.
void make_save(const fs::path& dir) {
  Launch game(dir);
  // Without signing in first, the score and the unlock below would be lost and the save would hold
  // neither.
  game.sign_in();
  game.services->report_score(42, "leaderboard_cycle_workout");
  game.services->unlock_achievement("initiative_cycler");
}

TEST(ServicesDatabase, ScoresAndUnlocksSurviveARelaunch) {
  TempDir dir;
  make_save(dir.path());
  Launch relaunch(dir.path());
  EXPECT_EQ(relaunch.services->best_score("leaderboard_cycle_workout"), std::optional<std::int64_t>(42));
  EXPECT_TRUE(relaunch.services->is_unlocked("initiative_cycler"));
  EXPECT_EQ(warnings(relaunch.log), 0);
  EXPECT_TRUE(fs::exists(dir.path() / "services.db"));
}

TEST(ServicesDatabase, ABrokenFileIsMovedAsideAndTheGameStartsAfresh) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing. It is given the
    // path of a sound save and damages it in place.
    void (*spoil)(const fs::path& file);
  };
  const Case cases[] = {
      {"not a database", [](const fs::path& f) { write_file(f, std::string(3000, 'x')); }},
      {"a database header followed by rubbish",
       [](const fs::path& f) { write_file(f, std::string("SQLite format 3") + '\0' + std::string(5000, '\x7f')); }},
      {"truncated",
       [](const fs::path& f) {
         const std::string bytes = read_file(f);
         // An SQLite header is 100 bytes long, so what is left still calls itself a database but
         // has no complete page.
         write_file(f, bytes.substr(0, 100));
       }},
      {"a score that is not a number",
       [](const fs::path& f) {
         // SQLite keeps text that does not convert in a numeric column, so the file stays a sound
         // database and only the value read from it is wrong.
         run_sql(f, "UPDATE scores SET best = 'lots' WHERE leaderboard = 'leaderboard_cycle_workout'");
       }},
      {"tables of another shape",
       [](const fs::path& f) {
         // Also a sound database, but its scores table lacks the columns that the services ask
         // for.
         run_sql(f, "DROP TABLE scores; CREATE TABLE scores(id INTEGER PRIMARY KEY, points REAL)");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    make_save(dir.path());
    const fs::path file = dir.path() / "services.db";
    {
      // Fold the WAL back so the spoiling below acts on the whole save.
      run_sql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
    c.spoil(file);
    // Taken after the damage and before the launch, to compare with the file that was moved aside.
    const std::string spoiled = read_file(file);

    {
      Launch game(dir.path());
      // The save is opened while the services are being built, so the warning is there before
      // sign-in or any frame.
      EXPECT_EQ(warnings(game.log), 1);
      EXPECT_TRUE(game.log.contains("moved it aside")) << (game.log.lines().empty() ? "" : game.log.lines()[0]);
      EXPECT_EQ(game.services->best_score("leaderboard_cycle_workout"), std::nullopt);
      const auto aside = moved_aside(dir.path());
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(read_file(aside[0]), spoiled) << "the broken file is kept for inspection as it was";
      game.sign_in();
      // The new database must take writes in the same session that found the broken one.
      game.services->report_score(7, "leaderboard_dumbbell_workout");
    }
    Launch relaunch(dir.path());
    // No warning this time shows that the replacement is itself a sound save.
    EXPECT_EQ(warnings(relaunch.log), 0);
    EXPECT_EQ(relaunch.services->best_score("leaderboard_dumbbell_workout"), std::optional<std::int64_t>(7));
  }
}

TEST(ServicesDatabase, AnEmptyFileIsAFreshSave) {
  TempDir dir;
  // SQLite takes a file of zero bytes as a new, empty database, so nothing is broken and nothing
  // is moved aside.
  write_file(dir.path() / "services.db", "");
  Launch game(dir.path());
  EXPECT_EQ(warnings(game.log), 0);
  game.sign_in();
  game.services->unlock_achievement("dumbbell_superstar");
  // The first launch is still open here, so the unlock must already be on disk rather than written
  // at shutdown.
  Launch relaunch(dir.path());
  EXPECT_TRUE(relaunch.services->is_unlocked("dumbbell_superstar"));
}

TEST(ServicesDatabase, AnUnusableFolderKeepsTheSessionInMemory) {
  TempDir dir;
  // A regular file stands at the folder's path, so no database can be created beneath it.
  const fs::path not_a_folder = dir.path() / "data";
  write_file(not_a_folder, "a file where the data folder should be");
  Launch game(not_a_folder);
  EXPECT_EQ(warnings(game.log), 1);
  EXPECT_TRUE(game.log.contains("for this session only"));
  game.sign_in();
  game.services->report_score(5, "leaderboard_dumbbell_workout");
  // The score is kept for as long as this launch lives, though it has nowhere to be saved.
  EXPECT_EQ(game.services->best_score("leaderboard_dumbbell_workout"), std::optional<std::int64_t>(5));
  EXPECT_EQ(read_file(not_a_folder), "a file where the data folder should be");
}

TEST(ServicesDatabase, NamesAreBoundNotPastedIntoSql) {
  TempDir dir;
  // Pasted between quotes in a statement, this name would end the string, drop the scores table
  // and comment out the rest.
  const std::string hostile = "x'); DROP TABLE scores; --";
  auto options = options_for(dir.path());
  // The name has to be configured, or it would be refused as unknown and never reach the database.
  options.leaderboards.push_back({hostile, "Hostile", "LB9"});
  {
    Launch game(options);
    game.sign_in();
    game.services->report_score(1, "leaderboard_cycle_workout");
    game.services->report_score(9, hostile);
  }
  Launch relaunch(options);
  EXPECT_EQ(relaunch.services->best_score(hostile), std::optional<std::int64_t>(9));
  // An ordinary score that is still there shows that the table itself survived.
  EXPECT_EQ(relaunch.services->best_score("leaderboard_cycle_workout"), std::optional<std::int64_t>(1));
}

}  // namespace
