#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"

namespace bench {

// The real gym scene on a fresh data folder, saving on, one frame stepped.
struct Gym {
  engine::Log log;
  engine::BehaviourRegistry registry;
  std::unique_ptr<engine::AssetContent> content;
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("gymtap-bench-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Session> session;

  // `seed` writes a saved game before the gym scene loads.
  template <class Seed>
  explicit Gym(Seed seed) {
    log.set_stderr_level(engine::LogLevel::error);
    game::register_game_behaviours(registry);
    content = std::make_unique<engine::AssetContent>(GYMTAP_BENCH_ASSETS, registry);
    std::filesystem::remove_all(data);
    engine::Session::Options options;
    options.data_dir = data;
    session = std::make_unique<engine::Session>(log, *content, std::move(options));
    session->start();
    seed(session->prefs());
    session->engine().load_scene(1);
    session->step_frame();
  }
  Gym() : Gym([](engine::PreferenceStore&) {}) {}
  ~Gym() {
    session.reset();
    std::filesystem::remove_all(data);
  }
  game::UiManager& ui() { return *session->engine().find_behaviour<game::UiManager>(); }
  engine::PreferenceStore& prefs() { return session->prefs(); }
  // Each station's screen opened once, so all four controllers run their frames.
  void open_every_station() {
    game::UiManager& u = ui();
    u.UiOnCycleCharacter();
    session->step_frame();
    u.OnGamingBack();
    u.ONPull();
    session->step_frame();
    u.OnGamingBack();
    u.UiOnPlayerCharacter();
    session->step_frame();
    u.OnGamingBack();
  }
  // A touch held on no control, and the stamina bar kept from running out.
  void hold() {
    session->engine().input().queue_press_nowhere();
    session->step_frame();
  }
  void refill_stamina() {
    if (auto* bar = ui().StaminaProcess.get()) bar->image()->set_fill_amount(1.0f);
  }
};

}  // namespace bench
