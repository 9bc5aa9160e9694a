// Reads and unchanged writes through key handles: what the controllers do
// dozens of times a frame with the keys they name.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/prefs/preference_store.h"

namespace {

using engine::PreferenceStore;
using engine::PrefKey;

const std::array<PrefKey, 8> kIntKeys = {PrefKey{"CycleLevel"},    PrefKey{"DumbellsLevel"}, PrefKey{"WalkingLevel"},
                                         PrefKey{"PullDownLevel"}, PrefKey{"StaminaPoint"},  PrefKey{"currentItem"},
                                         PrefKey{"currentColor"},  PrefKey{"Inres_adsshow"}};
const std::array<PrefKey, 8> kFloatKeys = {PrefKey{"Money"},          PrefKey{"FillLevelUi"}, PrefKey{"FillLevelPlayer"},
                                           PrefKey{"FillLevelCycle"}, PrefKey{"speed"},       PrefKey{"speedCycle"},
                                           PrefKey{"Timer"},          PrefKey{"TimerDouble"}};
const std::array<PrefKey, 8> kTextKeys = {PrefKey{"ThePlayerIs"}, PrefKey{"CycleNo"},      PrefKey{"abc"},
                                          PrefKey{"abcPlayer"},   PrefKey{"abcCycle"},     PrefKey{"currentCycle"},
                                          PrefKey{"abccc"},       PrefKey{"lastpower"}};
const PrefKey kMissing{"handfinger"};

// The same 104 keys as the text-key benchmarks, written by text as a saved game loads them.
void fill(PreferenceStore& store) {
  for (std::size_t i = 0; i < kIntKeys.size(); ++i) {
    store.set_int(kIntKeys[i].text(), static_cast<int32_t>(i + 1));
    store.set_float(kFloatKeys[i].text(), 0.5f * static_cast<float>(i));
    store.set_string(kTextKeys[i].text(), "marker text " + std::to_string(i));
  }
  for (int i = 0; i < 80; ++i) store.set_string("RunningCycle" + std::to_string(i), "isAvailable");
  store.mark_saved();
}

void BM_HandleReadInt(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get_int(kIntKeys[i++ & 7]));
}
BENCHMARK(BM_HandleReadInt);

void BM_HandleReadFloat(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get_float(kFloatKeys[i++ & 7]));
}
BENCHMARK(BM_HandleReadFloat);

void BM_HandleReadText(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get_string(kTextKeys[i++ & 7]).size());
}
BENCHMARK(BM_HandleReadText);

void BM_HandleReadMissing(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.get_int(kMissing));
}
BENCHMARK(BM_HandleReadMissing);

void BM_HandleWriteUnchangedInt(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 7;
    store.set_int(kIntKeys[k], static_cast<int32_t>(k + 1));
  }
  if (store.has_unsaved_changes()) state.SkipWithError("an unchanged write left changes pending");
}
BENCHMARK(BM_HandleWriteUnchangedInt);

void BM_HandleWriteUnchangedFloat(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 7;
    store.set_float(kFloatKeys[k], 0.5f * static_cast<float>(k));
  }
  if (store.has_unsaved_changes()) state.SkipWithError("an unchanged write left changes pending");
}
BENCHMARK(BM_HandleWriteUnchangedFloat);

void BM_HandleWriteUnchangedText(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  std::array<std::string, 8> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = "marker text " + std::to_string(k);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 7;
    store.set_string(kTextKeys[k], texts[k]);
  }
  if (store.has_unsaved_changes()) state.SkipWithError("an unchanged write left changes pending");
}
BENCHMARK(BM_HandleWriteUnchangedText);

void BM_HandleWriteChangedFloat(benchmark::State& state) {
  PreferenceStore store;
  fill(store);
  float money = 0;
  for (auto _ : state) store.set_float(kFloatKeys[0], money += 0.25f);
}
BENCHMARK(BM_HandleWriteChangedFloat);

}  // namespace
