#pragma once

#include <filesystem>
#include <memory>

#include "engine/ads/simulated_ads.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread_queue.h"
#include "engine/render/overlays/platform_overlays.h"
#include "engine/services/simulated_game_services.h"

namespace app {

// One launch's platform services: the settings, the simulated advertising
// SDK and game services, and the queue that hands their events to the main
// thread. The engine reaches them through its service locator.
class LaunchServices final {
 public:
  LaunchServices(const engine::Settings& settings, const std::filesystem::path& data_dir, engine::Log& log, bool headless);

  void connect(engine::Engine& engine);
  void between_frames(double frame_seconds);
  engine::SimulatedAds& ads() { return *ads_; }
  engine::SimulatedGameServices& game_services() { return *services_; }
  // What the SDK and the services draw over the game, and take input for.
  engine::PlatformOverlays& overlays() { return *overlays_; }

 private:
  engine::Settings settings_;
  engine::Log& log_;
  bool headless_;
  engine::MainThreadQueue queue_;
  std::unique_ptr<engine::SimulatedAds> ads_;
  std::unique_ptr<engine::SimulatedGameServices> services_;
  std::unique_ptr<engine::PlatformOverlays> overlays_;  // after what it draws, so it goes first
  engine::Platform* platform_ = nullptr;
};

// The settings of the run: assets/settings.json, overridden by the data folder's.
engine::Settings load_run_settings(const std::filesystem::path& assets_dir, const std::filesystem::path& data_dir,
                                   engine::Log& log);

}  // namespace app
