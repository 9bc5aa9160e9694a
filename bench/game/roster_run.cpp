// A tireless player plays the whole roster headless: every station of
// Andrew, Charlie and Ronald past level 50, until the saved game starts over.
// Prints the frames played and how much faster than real time they ran.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"
#include "game/stations/cycle_running_manager.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"
#include "game/state/pref_keys.h"

namespace {

namespace fs = std::filesystem;
using game::Station;

float fill(const engine::ObjectHandle& bar) { return bar && bar->image() ? bar->image()->fill_amount() : 0.0f; }

struct Player {
  engine::Session& session;
  long long frames = 0;

  engine::Engine& engine() { return session.engine(); }
  game::UiManager& ui() { return *engine().find_behaviour<game::UiManager>(); }
  void frame() {
    session.step_frame();
    ++frames;
  }
  void close_done_screens() {
    game::UiManager& u = ui();
    if (u.workoutDoneCanvas && u.workoutDoneCanvas->shown()) u.continueToWorkOut();
    if (u.characterDoneCanvas && u.characterDoneCanvas->shown()) u.continueAfterCharacterComplete();
  }
  void open(Station station) {
    game::UiManager& u = ui();
    u.OnGamingBack();
    switch (station) {
      case Station::biking: u.OnCycleCharacter(); break;
      case Station::dumbbell: u.UiOnPlayerCharacter(); break;
      case Station::walking: u.UiOnCycleCharacter(); break;
      case Station::pulldown: u.ONPull(); break;
    }
    frame();
  }
  engine::ObjectHandle stamina_bar(Station station);
  // Plays one station until its level passes 50 (or the character changes).
  void train(Station station) {
    const engine::PrefKey& level_key = game::constants_of(station).level_key;
    const std::string character = engine().prefs().get_string(game::keys::ThePlayerIs);
    open(station);
    while (engine().prefs().get_int(level_key) <= 50 && engine().prefs().get_string(game::keys::ThePlayerIs) == character) {
      const engine::ObjectHandle bar = stamina_bar(station);
      if (station == Station::dumbbell) {
        // Tap as fast as the bar allows, rest when it is low.
        if (fill(bar) > 0.06f) {
          engine().input().queue_press_nowhere();
          frame();
          engine().input().queue_release();
          frame();
        } else {
          for (int i = 0; i < 200; ++i) frame();
        }
      } else {
        engine().input().queue_press_nowhere();
        while (fill(stamina_bar(station)) > 0.03f && engine().prefs().get_int(level_key) <= 50) frame();
        engine().input().queue_release();
        while (fill(stamina_bar(station)) < 1.0f) frame();
      }
      for (int i = 0; i < 80; ++i) frame();  // the completion checks run 1.22 s after a level change
      close_done_screens();
    }
  }
};

engine::ObjectHandle Player::stamina_bar(Station station) {
  switch (station) {
    case Station::biking: return ui().StaminaProcess;
    case Station::dumbbell: return engine().find_behaviour<game::PlayerManager>()->StaminaProcessPlayer;
    case Station::walking: return engine().find_behaviour<game::CycleRunningManager>()->StaminaProcessCyclePlayer;
    case Station::pulldown: return engine().find_behaviour<game::PullDownMachineManager>()->StaminaProcessPullDownPlayer;
  }
  return {};
}

}  // namespace

int main() {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  engine::AssetContent content(GYMTAP_BENCH_ASSETS, registry);
  const fs::path data = fs::temp_directory_path() / ("gymtap-roster-" + std::to_string(::getpid()));
  fs::remove_all(data);
  {
    engine::Session::Options options;
    options.data_dir = data;
    engine::Session session(log, content, std::move(options));
    session.start();
    session.engine().load_scene(1);
    Player player{session};
    player.frame();
    const auto start = std::chrono::steady_clock::now();
    for (int character = 0; character < 3; ++character)
      for (Station station : game::kAllStations) player.train(station);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double game_seconds = static_cast<double>(player.frames) / 60.0;
    std::printf("frames %lld, game time %.0f s, wall %.2f s, %.0fx real time, character now %s\n", player.frames,
                game_seconds, wall, game_seconds / wall, session.prefs().get_string(game::keys::ThePlayerIs).c_str());
  }
  fs::remove_all(data);
}
