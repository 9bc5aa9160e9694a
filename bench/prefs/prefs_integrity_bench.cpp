// What the full integrity check costs at open and before a backup, beside
// the quick check it replaced, for saves of today's size and far beyond.
// The size limit in engine/prefs/prefs_integrity.h comes from these figures.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_integrity.h"

namespace {

namespace fs = std::filesystem;

// A save of `keys` keys in a folder of its own: a played game holds about a
// hundred (tens of kB); the larger ones show how the cost grows.
class SavedFolder {
 public:
  SavedFolder(benchmark::State& state, int keys) {
    std::string pattern = (fs::temp_directory_path() / "gymtap-bench-integrity-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      state.SkipWithError("cannot make a data folder");
      return;
    }
    path_ = pattern;
    engine::Log log;
    engine::PrefsDatabase db(path_, log);
    engine::PreferenceStore store;
    for (int i = 0; i < keys; ++i) {
      const std::string key = "Item" + std::to_string(i);
      if (i % 3 == 0) store.set_int(key, i);
      else if (i % 3 == 1) store.set_float(key, static_cast<float>(i) * 0.5f);
      else store.set_string(key, std::string(40, static_cast<char>('a' + i % 26)));
    }
    db.flush(store);
  }
  ~SavedFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  SavedFolder(const SavedFolder&) = delete;
  SavedFolder& operator=(const SavedFolder&) = delete;
  explicit operator bool() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }
  double kilobytes() const {
    std::error_code ec;
    return static_cast<double>(fs::file_size(path_ / "prefs.db", ec)) / 1024.0;
  }

 private:
  fs::path path_;
};

// The check alone on an open connection: what open and a backup add.
void check(benchmark::State& state, bool full) {
  const SavedFolder folder(state, static_cast<int>(state.range(0)));
  if (!folder) return;
  sqlite3* db = nullptr;
  sqlite3_open_v2((folder.path() / "prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  for (auto _ : state)
    if (!engine::check_integrity(db, full)) state.SkipWithError("the save is damaged");
  sqlite3_close(db);
  state.counters["file_kB"] = folder.kilobytes();
}

void BM_FullIntegrityCheck(benchmark::State& state) { check(state, true); }
void BM_QuickCheck(benchmark::State& state) { check(state, false); }
BENCHMARK(BM_FullIntegrityCheck)->Arg(100)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickCheck)->Arg(100)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// A whole open as a start makes it: the checks, every row read, closed again.
void BM_OpenSave(benchmark::State& state) {
  const SavedFolder folder(state, static_cast<int>(state.range(0)));
  if (!folder) return;
  engine::Log log;
  for (auto _ : state) {
    engine::PrefsDatabase db(folder.path(), log);
    engine::PreferenceStore store;
    db.load_into(store);
    benchmark::DoNotOptimize(store.size());
  }
  state.counters["file_kB"] = folder.kilobytes();
}
BENCHMARK(BM_OpenSave)->Arg(100)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
