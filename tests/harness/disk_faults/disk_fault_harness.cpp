// Disk faults while the game plays: writes that fail as EIO and as ENOSPC do
// (through a fault-injecting SQLite file system), a read-only data folder, a
// data folder that is a file, a save another process holds locked. For each:
// the game plays on from memory, warns once, shows one notice, retries, and
// once writing works again the file holds exactly what memory holds.
//
// usage: disk_fault_harness [--rounds N]   (or GYMTAP_DISK_FAULT_ROUNDS=N)
// Each round plays every fault once; prints its figures, exits 1 on any loss.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/data/asset_content.h"
#include "engine/prefs/prefs_database.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"
#include "tests/support/faulty_vfs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test_support::FaultyVfs;

// A process that holds the save: "exclusive" takes it in exclusive locking
// mode (nobody else may even read it through SQLite), "write" holds the write
// lock of a transaction it never finishes. It lets go when told.
class Holder final {
 public:
  Holder(const fs::path& file, bool exclusive) {
    if (pipe(to_parent_) != 0 || pipe(to_child_) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      sqlite3* db = nullptr;
      const char* sql = exclusive ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;" : "BEGIN IMMEDIATE";
      if (sqlite3_open(file.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(1);
      char go = 0;
      if (write(to_parent_[1], &go, 1) != 1 || read(to_child_[0], &go, 1) != 1) _exit(2);
      sqlite3_close_v2(db);
      _exit(0);
    }
    char go = 0;
    held_ = read(to_parent_[0], &go, 1) == 1;
  }
  ~Holder() { release(); }
  bool held() const { return held_; }
  void release() {
    if (pid_ <= 0) return;
    char go = 0;
    if (write(to_child_[1], &go, 1) != 1) kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    for (int fd : {to_parent_[0], to_parent_[1], to_child_[0], to_child_[1]}) close(fd);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int to_parent_[2]{}, to_child_[2]{};
  bool held_ = false;
};

struct Figures {
  int episodes = 0;
  int failed = 0;           // episodes where something did not hold
  long frames_faulty = 0;   // frames played while the save could not be written
  int max_warnings = 0;     // warnings in one episode
  int max_notices = 0;      // notices shown in one episode
  double max_recovery = 0;  // wall seconds from the fault's end to the save holding memory again
  long keys_checked = 0;
  long keys_lost = 0;
  int integrity_failures = 0;
  int moved_aside = 0;
};

struct Fault {
  const char* name;
  bool at_launch;                         // in force before the game starts, not during play
  std::function<void()> begin, end;       // bring the fault about, and end it
};

bool integrity_ok(const fs::path& file) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  sqlite3_stmt* stmt = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
       sqlite3_step(stmt) == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

std::map<std::string, engine::PrefValue> snapshot(const engine::PreferenceStore& store) {
  std::map<std::string, engine::PrefValue> values;
  for (const auto& entry : store.entries()) values.emplace(std::string(entry.key), entry.value);
  return values;
}

// Keys whose saved value differs from memory's (or is missing on either side).
long differences(const std::map<std::string, engine::PrefValue>& memory, const fs::path& data) {
  engine::Log quiet;
  quiet.set_stderr_level(engine::LogLevel::error);
  engine::PrefsDatabase database(data, quiet);
  engine::PreferenceStore saved;
  database.load_into(saved);
  const auto on_disk = snapshot(saved);
  long lost = 0;
  for (const auto& [key, value] : memory) {
    auto it = on_disk.find(key);
    if (it == on_disk.end() || !engine::same_value(it->second, value)) ++lost;
  }
  for (const auto& [key, value] : on_disk) lost += memory.count(key) == 0;
  return lost;
}

class Harness final {
 public:
  Harness(const engine::Content& content, fs::path root) : content_(content), root_(std::move(root)) {}

  // One episode: play, suffer the fault, play on, end it, play until saved, quit; then check.
  void episode(const Fault& fault, const fs::path& data, Figures& figures, std::mt19937& random) {
    engine::Log log;
    log.set_stderr_level(engine::LogLevel::error);
    std::map<std::string, engine::PrefValue> at_quit;
    ++figures.episodes;
    bool ok = true;
    int notices = 0;
    double recovery = 0;
    {
      if (fault.at_launch) fault.begin();
      engine::Session::Options options;
      options.data_dir = data;
      engine::Session session(log, content_, std::move(options));
      session.start();
      session.engine().load_scene(1);
      session.step_frame();
      session.engine().find_behaviour<game::UiManager>()->OnCycleCharacter();
      std::string shown;
      auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
          engine::Input& input = session.engine().input();
          if (frame_ % 600 == 1) input.queue_press_nowhere();
          if (frame_ % 600 == 400) input.queue_release();
          session.prefs().set_int("test.frame", ++frame_);
          session.step_frame();
          const std::string& now = session.engine().platform().notice();
          if (!now.empty() && now != shown) ++notices;
          shown = now;
        }
      };
      play(std::uniform_int_distribution<int>(30, 600)(random));
      if (!fault.at_launch) fault.begin();
      // Saves go by the wall clock: the fault lasts long enough for several
      // commits to meet it, however fast the frames run.
      const auto fault_time = std::chrono::milliseconds(std::uniform_int_distribution<int>(400, 1500)(random));
      const auto began = Clock::now();
      while (Clock::now() - began < fault_time) {
        play(30);
        figures.frames_faulty += 30;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      fault.end();
      const auto ended = Clock::now();
      const uint64_t commits_before = session.database().commits();
      // Play on, as a player does, until a save has gone through again.
      while ((!session.database().is_open() || session.database().save_failing() ||
              session.database().commits() == commits_before) &&
             Clock::now() - ended < std::chrono::seconds(10)) {
        play(30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      recovery = std::chrono::duration<double>(Clock::now() - ended).count();
      ok = ok && session.database().is_open() && !session.database().save_failing();
      session.flush();
      at_quit = snapshot(session.prefs());
    }
    int warnings = 0;
    for (const std::string& line : log.lines()) warnings += line.rfind("warning: ", 0) == 0;
    const long lost = differences(at_quit, data);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(data)) aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    const bool intact = integrity_ok(data / "prefs.db");

    figures.max_warnings = std::max(figures.max_warnings, warnings);
    figures.max_notices = std::max(figures.max_notices, notices);
    figures.max_recovery = std::max(figures.max_recovery, recovery);
    figures.keys_checked += static_cast<long>(at_quit.size());
    figures.keys_lost += lost;
    figures.integrity_failures += !intact;
    figures.moved_aside += aside;
    ok = ok && warnings == 1 && notices == 1 && lost == 0 && intact && aside == 0;
    if (!ok) {
      ++figures.failed;
      std::printf("  %s: FAILED (warnings %d, notices %d, keys lost %ld, intact %d, moved aside %d)\n", fault.name, warnings,
                  notices, lost, intact, aside);
      for (const std::string& line : log.lines()) std::printf("    %s\n", line.c_str());
    }
  }

 private:
  const engine::Content& content_;
  fs::path root_;
  int frame_ = 0;
};

uint64_t folder_bytes(const fs::path& dir) {
  uint64_t total = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec)) total += entry.file_size(ec);
  return total;
}

void checkpoint(const fs::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

int rounds_asked(int argc, char** argv) {
  int rounds = 1;
  if (const char* env = std::getenv("GYMTAP_DISK_FAULT_ROUNDS")) rounds = std::atoi(env);
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--rounds") rounds = std::atoi(argv[i + 1]);
  return std::max(rounds, 1);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = rounds_asked(argc, argv);
  // Root reads and writes whatever the permissions say; a player does not.
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
    std::fprintf(stderr, "cannot give up root, so a read-only folder cannot be made\n");
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "gymtap-disk-faults-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path root = pattern;
  const fs::path save = root / "save";
  const fs::path elsewhere = root / "elsewhere";  // the data folder that is a file, while it is one

  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  engine::AssetContent content(GYMTAP_TEST_ASSETS, registry);
  FaultyVfs vfs;

  const std::vector<Fault> faults = {
      {"writes fail with EIO", false, [&] { vfs.set_fault(FaultyVfs::Fault::io_error, save.string()); },
       [&] { vfs.set_fault(FaultyVfs::Fault::none); }},
      {"the disk fills (ENOSPC)", false,
       [&] {
         vfs.set_fault(FaultyVfs::Fault::none);
         checkpoint(save / "prefs.db");  // nothing left for the game's own checkpoint to free
         vfs.set_quota(folder_bytes(save));
         vfs.set_fault(FaultyVfs::Fault::disk_full, save.string());
       },
       [&] { vfs.set_fault(FaultyVfs::Fault::none); }},
      {"the data folder is read-only", true,
       [&] {
         fs::permissions(save / "prefs.db", fs::perms::owner_read);
         fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec);
       },
       [&] {
         fs::permissions(save, fs::perms::owner_all);
         fs::permissions(save / "prefs.db", fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"another process holds the save exclusively", true, [&] {}, [&] {}},
      {"another process holds the write lock", false, [&] {}, [&] {}},
      {"the data folder is a file", true, [&] { std::ofstream(elsewhere) << "not a folder"; },
       [&] { fs::remove_all(elsewhere); }},
  };
  std::unique_ptr<Holder> holder;
  // The holders need the save's path and live across begin and end.
  auto& exclusive = const_cast<Fault&>(faults[3]);
  exclusive.begin = [&] { holder = std::make_unique<Holder>(save / "prefs.db", true); };
  exclusive.end = [&] { holder.reset(); };
  auto& writer = const_cast<Fault&>(faults[4]);
  writer.begin = [&] { holder = std::make_unique<Holder>(save / "prefs.db", false); };
  writer.end = [&] { holder.reset(); };

  std::mt19937 random(2026);
  Harness harness(content, root);
  std::vector<Figures> figures(faults.size());
  const auto start = Clock::now();
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < faults.size(); ++i) {
      const fs::path data = i == 5 ? elsewhere : save;
      harness.episode(faults[i], data, figures[i], random);
      if (i == 5) fs::remove_all(elsewhere);
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  std::printf("disk faults: %d rounds, %.1f s\n", rounds, seconds);
  std::printf("%-44s %8s %6s %12s %9s %8s %12s %6s %9s %8s %6s\n", "fault", "episodes", "failed", "faulty frames",
              "warnings", "notices", "recovery s", "keys", "keys lost", "corrupt", "aside");
  int failed = 0;
  for (std::size_t i = 0; i < faults.size(); ++i) {
    const Figures& f = figures[i];
    failed += f.failed;
    std::printf("%-44s %8d %6d %12ld %9d %8d %12.2f %6ld %9ld %8d %6d\n", faults[i].name, f.episodes, f.failed,
                f.frames_faulty, f.max_warnings, f.max_notices, f.max_recovery, f.keys_checked, f.keys_lost,
                f.integrity_failures, f.moved_aside);
  }
  std::printf("(warnings, notices and recovery: the most in one episode)\n");
  std::error_code ec;
  fs::remove_all(root, ec);
  return failed == 0 ? 0 : 1;
}
