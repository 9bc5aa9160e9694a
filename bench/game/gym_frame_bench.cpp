// One gym frame while the player exercises: the per-frame cost of the game,
// and the reference loop every frame figure is a ratio to.
#include <benchmark/benchmark.h>

#include "bench/game/gym_bench_fixture.h"
#include "bench/game/gym_scenarios.h"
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

// The frame a player plays most, saving on or off.
void levelling(benchmark::State& state, bool saving) {
  const auto gym = bench::levelling_gym(saving);
  int frame = 0;
  for (auto _ : state) {
    bench::keep_stamina(*gym, ++frame);
    if (bench::starts_over(*gym, frame)) {
      state.PauseTiming();
      bench::start_over(*gym);
      state.ResumeTiming();
    }
    gym->session->step_frame();
  }
  state.counters["level"] = gym->prefs().get_int("CycleLevel");
}
void BM_LevellingFrame(benchmark::State& state) { levelling(state, true); }
BENCHMARK(BM_LevellingFrame);
void BM_LevellingFrameNoCommits(benchmark::State& state) { levelling(state, false); }
BENCHMARK(BM_LevellingFrameNoCommits);

void BM_FinishedStationFrame(benchmark::State& state) {
  const auto gym = bench::finished_gym();
  if (!gym) {
    state.SkipWithError("the bike did not finish");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    bench::keep_stamina(*gym, ++frame);
    gym->session->step_frame();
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
    bench::keep_stamina(gym, ++frame);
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
    bench::keep_stamina(gym, ++frame);
    gym.session->step_frame();
  }
}
BENCHMARK(BM_GymFrameAllStations);

}  // namespace

BENCHMARK_MAIN();
