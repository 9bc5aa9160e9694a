/*
 * Gives the services tests a throwaway data folder, a fixed configuration and a launch of the game
 * to run on it. A frame pumps the services first and runs the queue after, so a callback queued by
 * the pump runs in that same frame. Declare the TempDir before the Launch that uses it, so that
 * the folder is removed after the services have closed.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/services/simulated_game_services.h"

namespace services_test {

inline constexpr double kFrame = 1.0 / 60.0;

// A fresh data folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("gymtap-services-" + std::to_string(seed()) + "-" +
                                                      std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // Owner rights are restored first, as a folder without them cannot be emptied.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline engine::SimulatedGameServicesOptions options_for(const std::filesystem::path& dir) {
  engine::SimulatedGameServicesOptions options;
  // Launch::sign_in relies on this: 0.5 s is 30 frames, so a longer time here needs more frames
  // there.
  options.sign_in_seconds = 0.5;
  options.leaderboards = {{"leaderboard_dumbbell_workout", "Dumbbell Workout", "LB1"},
                          {"leaderboard_cycle_workout", "Cycle Workout", "LB2"}};
  options.achievements = {{"dumbbell_workout_beginner", "Dumbbell Workout Beginner", "A1"},
                          {"initiative_cycler", "Initiative Cycler", "A2"},
                          {"dumbbell_superstar", "Dumbbell Superstar", "A3"}};
  options.data_dir = dir;
  return options;
}

// One launch of the game on a data folder: the services and the engine's queue.
struct Launch {
  explicit Launch(const std::filesystem::path& dir) : Launch(options_for(dir)) {}
  explicit Launch(engine::SimulatedGameServicesOptions options) {
    log.set_stderr_level(engine::LogLevel::error);
    services = std::make_unique<engine::SimulatedGameServices>(std::move(options), queue, log);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      services->pump(kFrame);
      queue.run_pending();
    }
  }
  void sign_in() {
    services->initialize();
    frames(30);
  }

  // The services are built on the log and the queue, so they are declared last and destroyed
  // first.
  engine::Log log;
  engine::MainThreadQueue queue;
  std::unique_ptr<engine::SimulatedGameServices> services;
};

}  // namespace services_test
