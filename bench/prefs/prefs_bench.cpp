// Reads and unchanged writes happen many times per frame in the station
// controllers; they must stay within a few tens of nanoseconds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_database.h"

namespace {

using engine::PreferenceStore;

// Key names in the style of the game's own, and about as many of them.
constexpr std::array<std::string_view, 8> kIntKeys = {"CycleLevel",    "DumbellsLevel",  "WalkingLevel",
                                                      "PullDownLevel", "StaminaPoint",   "currentItem",
                                                      "currentColor",  "Inres_adsshow"};
constexpr std::array<std::string_view, 8> kFloatKeys = {"Money",          "FillLevelUi", "FillLevelPlayer",
                                                        "FillLevelCycle", "speed",       "speedCycle",
                                                        "Timer",          "TimerDouble"};
constexpr std::array<std::string_view, 8> kTextKeys = {"ThePlayerIs", "CycleNo",      "abc",   "abcPlayer",
                                                       "abcCycle",    "currentCycle", "abccc", "lastpower"};

PreferenceStore make_store() {
  PreferenceStore store;
  for (std::size_t i = 0; i < kIntKeys.size(); ++i) {
    store.set_int(kIntKeys[i], static_cast<int32_t>(i + 1));
    store.set_float(kFloatKeys[i], 0.5f * static_cast<float>(i));
    store.set_string(kTextKeys[i], "marker text " + std::to_string(i));
  }
  for (int i = 0; i < 80; ++i) store.set_string("RunningCycle" + std::to_string(i), "isAvailable");
  store.mark_saved();
  return store;
}

void BM_ReadInt(benchmark::State& state) {
  const PreferenceStore store = make_store();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get_int(kIntKeys[i++ & 7]));
}
BENCHMARK(BM_ReadInt);

void BM_ReadFloat(benchmark::State& state) {
  const PreferenceStore store = make_store();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get_float(kFloatKeys[i++ & 7]));
}
BENCHMARK(BM_ReadFloat);

void BM_ReadText(benchmark::State& state) {
  const PreferenceStore store = make_store();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get_string(kTextKeys[i++ & 7]).size());
}
BENCHMARK(BM_ReadText);

void BM_ReadMissing(benchmark::State& state) {
  const PreferenceStore store = make_store();
  for (auto _ : state) benchmark::DoNotOptimize(store.get_int("handfinger"));
}
BENCHMARK(BM_ReadMissing);

void BM_WriteUnchangedInt(benchmark::State& state) {
  PreferenceStore store = make_store();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 7;
    store.set_int(kIntKeys[k], static_cast<int32_t>(k + 1));
  }
  if (store.has_unsaved_changes()) state.SkipWithError("an unchanged write left changes pending");
}
BENCHMARK(BM_WriteUnchangedInt);

void BM_WriteUnchangedFloat(benchmark::State& state) {
  PreferenceStore store = make_store();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 7;
    store.set_float(kFloatKeys[k], 0.5f * static_cast<float>(k));
  }
  if (store.has_unsaved_changes()) state.SkipWithError("an unchanged write left changes pending");
}
BENCHMARK(BM_WriteUnchangedFloat);

void BM_WriteUnchangedText(benchmark::State& state) {
  PreferenceStore store = make_store();
  std::array<std::string, 8> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = "marker text " + std::to_string(k);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 7;
    store.set_string(kTextKeys[k], texts[k]);
  }
  if (store.has_unsaved_changes()) state.SkipWithError("an unchanged write left changes pending");
}
BENCHMARK(BM_WriteUnchangedText);

// A changed write of a key already pending since the last save (the common
// case while a station runs: "Money" changes every frame).
void BM_WriteChangedFloat(benchmark::State& state) {
  PreferenceStore store = make_store();
  float money = 0;
  for (auto _ : state) store.set_float("Money", money += 0.25f);
}
BENCHMARK(BM_WriteChangedFloat);

// One frame boundary that commits four changed keys in one transaction.
void BM_FrameBoundaryCommit(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gymtap-bench-prefs-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  const std::filesystem::path dir = pattern;
  {
    engine::Log log;
    engine::PrefsDatabase db(dir, log);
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
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameBoundaryCommit)->Unit(benchmark::kMicrosecond);

// The per-frame cost when nothing changed.
void BM_FrameBoundaryIdle(benchmark::State& state) {
  engine::Log log;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gymtap-bench-prefs-idle";
  std::filesystem::remove_all(dir);
  {
    engine::PrefsDatabase db(dir, log);
    PreferenceStore store = make_store();
    double now = 0;
    for (auto _ : state) db.frame_boundary(store, now += 1.0 / 60);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameBoundaryIdle);

// One backup of a save the size of a played game, as a clean quit makes.
void BM_Backup(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gymtap-bench-backup-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  const std::filesystem::path dir = pattern;
  {
    engine::Log log;
    engine::PrefsDatabase db(dir, log);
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
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
