// One gym frame while the player exercises: the per-frame cost of the game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"

namespace {

namespace fs = std::filesystem;

struct Gym {
  engine::Log log;
  engine::BehaviourRegistry registry;
  std::unique_ptr<engine::AssetContent> content;
  fs::path data = fs::temp_directory_path() / ("gymtap-bench-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Session> session;

  Gym() {
    log.set_stderr_level(engine::LogLevel::error);
    game::register_game_behaviours(registry);
    content = std::make_unique<engine::AssetContent>(GYMTAP_BENCH_ASSETS, registry);
    fs::remove_all(data);
    engine::Session::Options options;
    options.data_dir = data;
    session = std::make_unique<engine::Session>(log, *content, std::move(options));
    session->start();
    session->engine().load_scene(1);
    session->step_frame();
  }
  ~Gym() {
    session.reset();
    fs::remove_all(data);
  }
  game::UiManager& ui() { return *session->engine().find_behaviour<game::UiManager>(); }
  // A touch held on no control, and the stamina bar kept from running out.
  void hold() {
    session->engine().input().queue_press_nowhere();
    session->step_frame();
  }
  void refill_stamina() {
    if (auto* bar = ui().StaminaProcess.get()) bar->image()->set_fill_amount(1.0f);
  }
};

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
  game::UiManager& ui = gym.ui();
  ui.UiOnCycleCharacter();
  gym.session->step_frame();
  ui.OnGamingBack();
  ui.ONPull();
  gym.session->step_frame();
  ui.OnGamingBack();
  ui.UiOnPlayerCharacter();
  gym.session->step_frame();
  ui.OnGamingBack();
  ui.OnCycleCharacter();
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
