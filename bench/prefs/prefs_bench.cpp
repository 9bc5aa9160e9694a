// Reads and unchanged writes happen many times per frame in the station
// controllers; they must stay within a few tens of nanoseconds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "bench/prefs/store_access.h"
#include "engine/prefs/prefs_database.h"

namespace {

using engine::PreferenceStore;

// Key names in the style of the game's own, and about as many of them.
const bench::StoreKeys<std::string_view> kKeys{
    {"CycleLevel", "DumbellsLevel", "WalkingLevel", "PullDownLevel", "StaminaPoint", "currentItem", "currentColor",
     "Inres_adsshow"},
    {"Money", "FillLevelUi", "FillLevelPlayer", "FillLevelCycle", "speed", "speedCycle", "Timer", "TimerDouble"},
    {"ThePlayerIs", "CycleNo", "abc", "abcPlayer", "abcCycle", "currentCycle", "abccc", "lastpower"},
    "handfinger"};

PreferenceStore make_store() { return bench::filled_store(kKeys); }

// BM_ReadInt ... BM_WriteChangedFloat, by key text.
const bool kRegistered = (bench::register_store_access("BM_", kKeys), true);

// A fresh data folder of its own, removed when the benchmark ends; empty
// (and the benchmark skipped) when none can be made.
class DataFolder {
 public:
  DataFolder(benchmark::State& state, const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      state.SkipWithError("cannot make a data folder");
      return;
    }
    path_ = pattern;
  }
  ~DataFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  explicit operator bool() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One frame boundary that commits four changed keys in one transaction.
void BM_FrameBoundaryCommit(benchmark::State& state) {
  const DataFolder folder(state, "gymtap-bench-prefs");
  if (!folder) return;
  {
    engine::Log log;
    engine::PrefsDatabase db(folder.path(), log);
    db.set_commit_interval(0.0);
    db.set_backup_interval(1e12);  // the commit alone
    PreferenceStore store = make_store();
    db.load_into(store);
    int32_t n = 0;
    double now = 0;
    for (auto _ : state) {
      ++n;
      store.set_int("CycleLevel", n);
      store.set_int("StaminaPoint", n);
      store.set_float("Money", static_cast<float>(n));
      store.set_float("FillLevelUi", static_cast<float>(n) * 0.01f);
      db.frame_boundary(store, now += 1.0 / 60);
    }
    if (db.save_failing()) state.SkipWithError("commits failed");
  }
}
BENCHMARK(BM_FrameBoundaryCommit)->Unit(benchmark::kMicrosecond);

// The per-frame cost when nothing changed.
void BM_FrameBoundaryIdle(benchmark::State& state) {
  const DataFolder folder(state, "gymtap-bench-prefs-idle");
  if (!folder) return;
  engine::Log log;
  engine::PrefsDatabase db(folder.path(), log);
  PreferenceStore store = make_store();
  double now = 0;
  for (auto _ : state) db.frame_boundary(store, now += 1.0 / 60);
}
BENCHMARK(BM_FrameBoundaryIdle);

// One backup of a save the size of a played game, as a clean quit makes.
void BM_Backup(benchmark::State& state) {
  const DataFolder folder(state, "gymtap-bench-backup");
  if (!folder) return;
  {
    engine::Log log;
    engine::PrefsDatabase db(folder.path(), log);
    const PreferenceStore played = make_store();
    PreferenceStore store;
    for (const PreferenceStore::Entry& entry : played.entries()) store.set(entry.key, entry.value);
    db.flush(store);
    int32_t n = 0;
    for (auto _ : state) {
      store.set_int("CycleLevel", ++n);  // a backup follows a commit
      db.flush(store);
      if (!db.back_up()) state.SkipWithError("backup failed");
    }
  }
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
