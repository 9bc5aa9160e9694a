#pragma once

// Reads and unchanged writes of a store the size of a saved game, the same
// benchmarks for keys named by text and for key handles, so the two figures
// always time the same work.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace bench {

// Key names in the style of the game's own, and about as many of them.
template <class Key>
struct StoreKeys {
  std::array<Key, 8> ints, floats, texts;
  Key missing;
};

inline std::string_view text_of(std::string_view key) { return key; }
inline std::string_view text_of(const engine::PrefKey& key) { return key.text(); }

inline std::string marker_text(std::size_t i) { return "marker text " + std::to_string(i); }

// 104 keys, written by text as a saved game loads them.
template <class Key>
engine::PreferenceStore filled_store(const StoreKeys<Key>& keys) {
  engine::PreferenceStore store;
  for (std::size_t i = 0; i < keys.ints.size(); ++i) {
    store.set_int(text_of(keys.ints[i]), static_cast<int32_t>(i + 1));
    store.set_float(text_of(keys.floats[i]), 0.5f * static_cast<float>(i));
    store.set_string(text_of(keys.texts[i]), marker_text(i));
  }
  for (int i = 0; i < 80; ++i) store.set_string("RunningCycle" + std::to_string(i), "isAvailable");
  store.mark_saved();
  return store;
}

// Registers <prefix>ReadInt, ReadFloat, ReadText, ReadMissing,
// WriteUnchangedInt, WriteUnchangedFloat, WriteUnchangedText and
// WriteChangedFloat (a key already pending since the last save, as "Money"
// is every frame while a station runs). `keys` must outlive the run.
template <class Key>
void register_store_access(const std::string& prefix, const StoreKeys<Key>& keys) {
  auto add = [&](const char* name, auto body) {
    benchmark::RegisterBenchmark((prefix + name).c_str(), [&keys, body](benchmark::State& state) {
      engine::PreferenceStore store = filled_store(keys);
      body(state, store, keys);
    });
  };
  using State = benchmark::State;
  using Store = engine::PreferenceStore;
  using Keys = StoreKeys<Key>;
  auto unchanged = [](State& state, const Store& store) {
    if (store.has_unsaved_changes()) state.SkipWithError("an unchanged write left changes pending");
  };
  add("ReadInt", [](State& state, Store& store, const Keys& k) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.get_int(k.ints[i++ & 7]));
  });
  add("ReadFloat", [](State& state, Store& store, const Keys& k) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.get_float(k.floats[i++ & 7]));
  });
  add("ReadText", [](State& state, Store& store, const Keys& k) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.get_string(k.texts[i++ & 7]).size());
  });
  add("ReadMissing", [](State& state, Store& store, const Keys& k) {
    for (auto _ : state) benchmark::DoNotOptimize(store.get_int(k.missing));
  });
  add("WriteUnchangedInt", [unchanged](State& state, Store& store, const Keys& k) {
    std::size_t i = 0;
    for (auto _ : state) {
      const std::size_t n = i++ & 7;
      store.set_int(k.ints[n], static_cast<int32_t>(n + 1));
    }
    unchanged(state, store);
  });
  add("WriteUnchangedFloat", [unchanged](State& state, Store& store, const Keys& k) {
    std::size_t i = 0;
    for (auto _ : state) {
      const std::size_t n = i++ & 7;
      store.set_float(k.floats[n], 0.5f * static_cast<float>(n));
    }
    unchanged(state, store);
  });
  add("WriteUnchangedText", [unchanged](State& state, Store& store, const Keys& k) {
    std::array<std::string, 8> texts;
    for (std::size_t n = 0; n < texts.size(); ++n) texts[n] = marker_text(n);
    std::size_t i = 0;
    for (auto _ : state) {
      const std::size_t n = i++ & 7;
      store.set_string(k.texts[n], texts[n]);
    }
    unchanged(state, store);
  });
  add("WriteChangedFloat", [](State& state, Store& store, const Keys& k) {
    float money = 0;
    for (auto _ : state) store.set_float(k.floats[0], money += 0.25f);
  });
}

}  // namespace bench
