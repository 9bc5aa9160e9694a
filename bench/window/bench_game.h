#pragma once

// What draw_frames and window_cpu share: their command line and the game
// they launch, as gymtap launches it, on a fresh data folder of their own.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/command_line.h"
#include "app/launch_services.h"
#include "app/modes.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/data/asset_content.h"
#include "game/game_behaviours.h"

namespace bench {

struct BenchArgs {
  std::string scenario;  // still, status, home or station
  int width = 540;       // as the game opens
  int height = 960;
};

// argv[1] the scenario, argv[3] an optional WIDTHxHEIGHT (argv[2] is each
// program's own); nothing, after `usage` on standard error, when they are wrong.
inline std::optional<BenchArgs> parse_bench_args(int argc, char** argv, const char* usage) {
  BenchArgs args;
  args.scenario = argc > 1 ? argv[1] : "";
  const std::string& s = args.scenario;
  if ((s != "still" && s != "status" && s != "home" && s != "station") ||
      (argc > 3 && (std::sscanf(argv[3], "%dx%d", &args.width, &args.height) != 2 || args.width <= 0 || args.height <= 0))) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return std::nullopt;
  }
  return args;
}

// The folder is made on construction and removed again with the object.
class BenchDataFolder {
 public:
  explicit BenchDataFolder(const char* name)
      : path_(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchDataFolder() { std::filesystem::remove_all(path_); }
  BenchDataFolder(const BenchDataFolder&) = delete;
  BenchDataFolder& operator=(const BenchDataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The real content and settings, a quiet log and silent sound.
struct BenchGame {
  BenchGame(const std::filesystem::path& assets, const std::filesystem::path& data)
      : content(assets, ready(log, registry)),
        launch{options, log, content, data, assets, app::load_run_settings(assets, data, log)},
        audio(log, assets / "sounds") {}

  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::AssetContent content;
  app::CommandLine options;
  app::LaunchContext launch;
  engine::SilentAudioDevice audio;

 private:
  // Before the content loads: it logs, and it makes the game's behaviours.
  static const engine::BehaviourRegistry& ready(engine::Log& log, engine::BehaviourRegistry& registry) {
    log.set_stderr_level(engine::LogLevel::error);
    game::register_game_behaviours(registry);
    return registry;
  }
};

}  // namespace bench
