// GymTap: a gym training game. Picks the front end and starts the run.
#include <iostream>
#include <optional>

#include "app/command_line.h"
#include "app/content_loading.h"
#include "app/launch_services.h"
#include "app/modes.h"
#include "engine/core/engine.h"
#include "engine/runtime/data_folder.h"
#include "engine/runtime/instance_lock.h"
#include "engine/window/large_blocks.h"
#include "game/game_behaviours.h"

namespace {

int run(int argc, char** argv) {
  const engine::Result<app::CommandLine> options = app::parse_command_line(argc, argv);
  if (!options) {
    std::cerr << "gymtap: " << options.error() << "\n\n" << app::usage_text();
    return 2;
  }
  if (options->help) {
    std::cout << app::usage_text();
    return 0;
  }
  if (options->version) {
    std::cout << app::version_text() << "\n";
    return 0;
  }

  engine::Log log;
  const auto data_dir = options->data_dir.value_or(engine::default_data_folder());
  // Reads only: it runs beside a game and makes nothing in the data folder.
  if (options->export_file) return app::run_export(data_dir, *options->export_file);
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  // A folder that cannot be made is no reason not to play: the store says
  // so, runs from memory, and saves once the folder can be written.
  if (!ec) log.open_file(data_dir / "gymtap.log");
  // Standard error is for what the player must know; the file has the rest.
  log.set_stderr_level(options->verbose ? engine::LogLevel::debug : engine::LogLevel::warning);
  const engine::Result<engine::InstanceLock> lock = engine::InstanceLock::acquire(data_dir);
  if (!lock) {
    std::cerr << "gymtap: " << lock.error() << "\n";
    return 3;
  }
  if (options->import_file) return app::run_import(data_dir, *options->import_file, log);

  const auto assets = options->assets_dir ? std::optional(*options->assets_dir) : engine::find_assets_folder(engine::executable_path(argv[0]));
  if (!assets) {
    std::cerr << "gymtap: cannot find the game's assets folder; pass --assets DIR\n";
    return 2;
  }

  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  try {
    // The window's first pictures start first: the largest take as long as the rest of the start-up.
    std::optional<engine::FirstFramePictures> first_pictures;
    if (!options->headless) {
      engine::give_large_blocks_back();  // before the first pictures and the content are made
      first_pictures.emplace(log, data_dir / engine::FirstFramePictures::kFileName, *assets / "pictures");
      first_pictures->start();
    }
    app::ContentLoading content(*assets, registry);
    const app::LaunchPlan plan{*options, log, content, data_dir, *assets, app::load_run_settings(*assets, data_dir, log),
                               first_pictures ? &*first_pictures : nullptr};
    return options->headless ? app::run_headless(plan.context()) : app::run_window(plan);
  } catch (const engine::ContentLoadError& e) {
    std::cerr << "gymtap: the game's content has errors:\n" << e.what();
    return 1;
  } catch (const engine::EngineError& e) {
    std::cerr << "gymtap: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever else goes wrong, the player gets one line saying what, not an abort.
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "gymtap: stopped by an unexpected error: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "gymtap: stopped by an unexpected error of unknown kind\n";
  }
  return 1;
}
