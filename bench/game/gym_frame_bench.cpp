// One gym frame while the player exercises: the per-frame cost of the game,
// and the reference loop every frame figure is a ratio to.
#include <benchmark/benchmark.h>

#include "bench/game/gym_bench_fixture.h"
#include "bench/game/reference_frame.h"

namespace {

using bench::Gym;

// The same typed reads and writes as a levelling frame, on a bare map.
void BM_ReferenceFrame(benchmark::State& state) {
  bench::ReferenceFrame frame;
  for (auto _ : state) benchmark::DoNotOptimize(frame.run());
  state.counters["operations"] = static_cast<double>(frame.operations());
}
BENCHMARK(BM_ReferenceFrame);

// The three other stations part way up, as a player who levels them in turn.
void seed_levelled(engine::PreferenceStore& p) {
  p.set_string("abcPlayer", "xyPlayer");
  p.set_int("DumbellsLevel", 12);
  p.set_string("abcCycle", "xyy");
  p.set_int("WalkingLevel", 25);
  p.set_string("abcPullDownMachine", "xyy1");
  p.set_int("PullDownLevel", 37);
}

// Every station below level 50, the bike levelling while the touch is held,
// saving on: the frame a player plays most. `saving` off leaves the changes
// in memory, to tell the game's own work from the commits'.
void levelling(benchmark::State& state, bool saving) {
  Gym gym(seed_levelled);
  if (!saving) gym.session->database().set_commit_interval(1e12);
  gym.open_every_station();
  gym.ui().OnCycleCharacter();
  gym.session->step_frame();
  gym.hold();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 500 == 0) gym.refill_stamina();
    if (frame % 4096 == 0 && gym.prefs().get_int("CycleLevel") > 40) {
      state.PauseTiming();
      gym.prefs().set_int("CycleLevel", 1);  // the next player starts over
      state.ResumeTiming();
    }
    gym.session->step_frame();
  }
  state.counters["level"] = gym.prefs().get_int("CycleLevel");
}
void BM_LevellingFrame(benchmark::State& state) { levelling(state, true); }
BENCHMARK(BM_LevellingFrame);
void BM_LevellingFrameNoCommits(benchmark::State& state) { levelling(state, false); }
BENCHMARK(BM_LevellingFrameNoCommits);

// The bike past level 50 and its workout-done screen up, the touch still
// held: nothing changes and nothing is saved.
void BM_FinishedStationFrame(benchmark::State& state) {
  Gym gym([](engine::PreferenceStore& p) {
    seed_levelled(p);
    p.set_string("abc", "xy");
    p.set_int("CycleLevel", 50);
    p.set_float("FillLevelUi", 0.9995f);
  });
  gym.open_every_station();
  gym.ui().OnCycleCharacter();
  gym.session->step_frame();
  gym.hold();
  for (int i = 0; i < 120; ++i) gym.session->step_frame();  // level 51, then the done screen
  const bool done = gym.ui().workoutDoneCanvas && gym.ui().workoutDoneCanvas->shown();
  if (!done || gym.prefs().get_int("CycleLevel") <= 50) {
    state.SkipWithError("the bike did not finish");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 500 == 0) gym.refill_stamina();
    gym.session->step_frame();
  }
}
BENCHMARK(BM_FinishedStationFrame);

// The biking station exercising, the others' controllers present as at load.
void BM_GymFrameBiking(benchmark::State& state) {
  Gym gym;
  gym.ui().OnCycleCharacter();
  gym.hold();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 500 == 0) gym.refill_stamina();
    gym.session->step_frame();
  }
}
BENCHMARK(BM_GymFrameBiking);

// All four station controllers active (each opened once), biking exercising.
void BM_GymFrameAllStations(benchmark::State& state) {
  Gym gym;
  gym.open_every_station();
  gym.ui().OnCycleCharacter();
  gym.session->step_frame();
  gym.hold();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 500 == 0) gym.refill_stamina();
    gym.session->step_frame();
  }
}
BENCHMARK(BM_GymFrameAllStations);

}  // namespace

BENCHMARK_MAIN();
