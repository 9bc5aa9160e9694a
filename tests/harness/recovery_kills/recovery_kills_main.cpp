// Kills during recovery and restore: a game starts on a folder whose save
// is damaged, missing, empty or hurt in its index only, with backups beside
// it (the newest sometimes empty), and is killed at a uniform moment while
// it puts the player's game back; sometimes the next start is killed too.
// After each chain of kills, a start that runs to the end must load the
// player's game: the newest backup that holds one, or, for index-only
// damage, the save's own rows. Nothing else counts as kept.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/prefs_database.h"
#include "tests/harness/support/harness_args.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMoneyKey = "Money";

struct Damage {
  const char* name;
  void (*apply)(const fs::path& dir);
  int money;  // the player's game: what a start that runs to the end must load
};

std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A game with some weight (a few pages), backed up at three clean quits
// (Money 100, 200, 300) and saved once more after the last (350).
void make_played_folder(const fs::path& dir) {
  engine::Log quiet;
  quiet.set_stderr_level(engine::LogLevel::error);
  for (int money : {100, 200, 300, 350}) {
    engine::PrefsDatabase db(dir, quiet);
    engine::PreferenceStore store;
    db.load_into(store);
    store.set_int(kMoneyKey, money);
    for (int i = 0; i < 200; ++i) store.set_string("Item" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    store.set_int("Zebra", money);
    db.flush(store);
    if (money != 350) db.back_up(&store);
  }
}

// The first byte of the key "Zebra" in the primary-key index: invisible to
// the quick check, every row still reads.
void damage_index(const fs::path& dir) {
  const fs::path file = dir / "prefs.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  int64_t root = 0, page_size = 0;
  sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'",
                     -1, &stmt, nullptr);
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    root = sqlite3_column_int64(stmt, 0);
    page_size = sqlite3_column_int64(stmt, 1);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  std::string bytes = read_bytes(file);
  const auto start = static_cast<std::size_t>((root - 1) * page_size);
  const std::size_t at = bytes.find("Zebra", start);
  if (root > 0 && at < start + static_cast<std::size_t>(page_size)) bytes[at] = 'A';
  write_bytes(file, bytes);
}

const Damage kDamages[] = {
    {"unreadable save", [](const fs::path& d) { write_bytes(d / "prefs.db", std::string(16384, 'x')); }, 300},
    {"missing save", [](const fs::path& d) { fs::remove(d / "prefs.db"); }, 300},
    {"empty save", [](const fs::path& d) { write_bytes(d / "prefs.db", ""); }, 300},
    {"unreadable save, empty newest backup",
     [](const fs::path& d) {
       write_bytes(d / "prefs.db", std::string(16384, 'x'));
       write_bytes(d / "prefs.db.backup-1", "");
     },
     200},
    {"missing save, headerless newest backup",
     [](const fs::path& d) {
       fs::remove(d / "prefs.db");
       write_bytes(d / "prefs.db.backup-1", read_bytes(d / "prefs.db.backup-1").substr(100));
     },
     200},
    {"index damage only", damage_index, 350},
};

// One start of the game on `dir`, killed `delay` after it begins opening
// the save (never, for a negative delay). True when it was killed before
// it had opened.
bool start_and_kill(const fs::path& dir, std::chrono::nanoseconds delay) {
  int ready[2], done[2];
  if (pipe(ready) != 0 || pipe(done) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    close(done[0]);
    engine::Log log;
    log.set_stderr_level(engine::LogLevel::error);
    char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    engine::PrefsDatabase db(dir, log);
    engine::PreferenceStore store;
    db.load_into(store);
    if (write(done[1], &byte, 1) != 1) _exit(1);
    _exit(0);
  }
  close(ready[1]);
  close(done[1]);
  char byte = 0;
  const bool started = read(ready[0], &byte, 1) == 1;
  if (started && delay.count() >= 0) {
    const timespec pause{static_cast<time_t>(delay.count() / 1000000000), static_cast<long>(delay.count() % 1000000000)};
    nanosleep(&pause, nullptr);
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const bool finished = read(done[0], &byte, 1) == 1;
  close(ready[0]);
  close(done[0]);
  return !finished;
}

struct Kept {
  bool ok = false;
  int money = 0;
  std::string integrity;
};

// The start after the kills, run to the end, and what it loaded.
Kept start_to_the_end(const fs::path& dir) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  Kept kept;
  {
    engine::PrefsDatabase db(dir, log);
    engine::PreferenceStore store;
    db.load_into(store);
    kept.money = store.get_int(kMoneyKey);
    kept.ok = db.is_open();
  }
  sqlite3* db = nullptr;
  sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    kept.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return kept;
}

void copy_folder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) fs::copy(entry.path(), to / entry.path().filename());
}

}  // namespace

int main(int argc, char** argv) {
  const harness::HarnessArgs args(argc, argv, {"kills", "seed"});
  if (!args.problem().empty()) {
    std::cerr << "recovery_kills: " << args.problem() << "\nusage: recovery_kills [--long] [--kills N] [--seed N]\n  N: kills that land during recovery (100; 1,000 long)\n";
    return 2;
  }
  // Kills that land before the start has opened the save, which is what counts.
  const std::int64_t kills_wanted = args.number("kills", 100, 1000);
  std::mt19937_64 random(static_cast<std::uint64_t>(args.number("seed", 20, 20)));

  std::string pattern = (fs::temp_directory_path() / "gymtap-recovery-kills-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path work = pattern;
  const fs::path played = work / "played";
  make_played_folder(played);

  // How long each recovery takes when nothing stops it: kills land at a
  // uniform moment within most of that.
  std::vector<std::chrono::nanoseconds> durations(std::size(kDamages));
  for (std::size_t d = 0; d < std::size(kDamages); ++d) {
    std::vector<std::chrono::nanoseconds> samples;
    for (int i = 0; i < 7; ++i) {
      copy_folder(played, work / "run");
      kDamages[d].apply(work / "run");
      const auto begin = std::chrono::steady_clock::now();
      start_and_kill(work / "run", std::chrono::nanoseconds(-1));
      samples.push_back(std::chrono::steady_clock::now() - begin);
    }
    std::sort(samples.begin(), samples.end());
    durations[d] = samples[samples.size() / 2];
  }

  std::int64_t kills = 0, during_recovery = 0, lost = 0, bad_integrity = 0, not_open = 0, chains = 0;
  std::vector<std::int64_t> by_damage(std::size(kDamages), 0);
  while (during_recovery < kills_wanted && kills < 50 * kills_wanted) {
    const std::size_t d = static_cast<std::size_t>(random() % std::size(kDamages));
    const Damage& damage = kDamages[d];
    copy_folder(played, work / "run");
    damage.apply(work / "run");
    // One to three starts in a row, each killed: a kill during the
    // recovery that a killed recovery left to do.
    const int in_a_row = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < in_a_row; ++k) {
      // A sleep overshoots on a busy machine: the window is most of one recovery.
      const auto span = durations[d].count() * 3 / 4;
      const std::chrono::nanoseconds delay(static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(span + 1)));
      during_recovery += start_and_kill(work / "run", delay);
      ++kills;
      ++by_damage[d];
    }
    ++chains;
    const Kept kept = start_to_the_end(work / "run");
    if (kept.money != damage.money) {
      ++lost;
      std::printf("LOST: %s: loaded Money %d, the player's game holds %d\n", damage.name, kept.money, damage.money);
    }
    if (kept.integrity != "ok") {
      ++bad_integrity;
      std::printf("BAD: %s: integrity_check says %s\n", damage.name, kept.integrity.c_str());
    }
    if (!kept.ok) ++not_open;
  }
  std::error_code ec;
  fs::remove_all(work, ec);

  std::printf("kills: %lld in %lld chains of 1 to 3 (%lld landed before the start had opened the save)\n",
              static_cast<long long>(kills), static_cast<long long>(chains), static_cast<long long>(during_recovery));
  for (std::size_t d = 0; d < std::size(kDamages); ++d)
    std::printf("  %-40s %5lld kills, recovery unkilled %.2f ms\n", kDamages[d].name, static_cast<long long>(by_damage[d]),
                static_cast<double>(durations[d].count()) / 1e6);
  std::printf("games lost: %lld\n", static_cast<long long>(lost));
  std::printf("integrity_check not ok after the next start: %lld\n", static_cast<long long>(bad_integrity));
  std::printf("next start could not write the save: %lld\n", static_cast<long long>(not_open));
  if (during_recovery < kills_wanted) std::printf("too few kills landed during recovery (%lld of %lld)\n",
                                                 static_cast<long long>(during_recovery), static_cast<long long>(kills_wanted));
  return lost == 0 && bad_integrity == 0 && not_open == 0 && during_recovery >= kills_wanted ? 0 : 1;
}
