// Draws the pictures in docs/ads/: the game's home scene with the simulated
// SDK's and services' overlays over it, through the same offscreen canvas the
// headless `screenshot` command uses.
//
//   overlay_screenshots OUT_DIR
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "engine/ads/simulated_ads.h"
#include "engine/config/settings.h"
#include "engine/core/main_thread_queue.h"
#include "engine/data/asset_content.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/overlays/platform_overlays.h"
#include "engine/runtime/session.h"
#include "engine/services/simulated_game_services.h"
#include "game/game_behaviours.h"

namespace {

// Runs a real game session without a window, brings up one overlay after another and saves a
// picture of each. The simulated SDK and services are advanced between the session's frames, and
// their queued events are delivered in the same gap. Every shot draws the state as it stands, so
// the frames run before it decide what it shows. Saved data goes to a temporary directory that is
// removed after the session has ended.
constexpr double kFrame = 1.0 / 60.0;

int run(const std::filesystem::path& out) {
  // The final 0 keeps a value the caller has already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path assets = GYMTAP_SOURCE_ASSETS;
  // The random suffix keeps runs from sharing saved data.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("gymtap-overlay-shots-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(data);

  engine::Log log;
  log.set_stderr_level(engine::LogLevel::warning);
  engine::BehaviourRegistry registry;
  game::register_game_behaviours(registry);
  engine::AssetContent content(assets, registry);
  // none.json does not exist in the newly made directory, so no player settings can alter the
  // pictures.
  engine::Settings settings = engine::load_settings(assets / "settings.json", data / "none.json", log).settings.value();

  engine::MainThreadQueue queue;
  engine::SimulatedAds ads(engine::simulated_ads_options(settings.ads), queue, log);
  engine::SimulatedGameServices services(engine::simulated_services_options(settings.services, data), queue, log);
  engine::Session::Options options;
  options.data_dir = data;
  // Hands out plain pointers to locals, which are declared before the session and so outlive it.
  options.connect = [&](engine::Engine& engine) {
    engine.services().provide<engine::AdsSdk>(&ads);
    engine.services().provide<engine::GameServices>(&services);
    engine.services().provide<engine::Settings>(&settings);
  };
  // The queue runs last, so events raised by either pump reach the game before its next frame.
  options.between_frames.push_back([&](double seconds) {
    ads.pump(seconds);
    services.pump(seconds);
    queue.run_pending();
  });
  bool ok = true;
  {
    // The inner block ends the session before its data directory is deleted.
    engine::Session session(log, content, options);
    session.start();
    auto frames = [&](double seconds) {
      // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 steps.
      for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) session.step_frame();
    };
    engine::PlatformOverlays overlays(ads, services);
    engine::RendererOptions render;
    render.pictures_dir = assets / "pictures";
    engine::OffscreenCanvas canvas(log, render);
    auto shoot = [&](const char* name) {
      // Saving comes first in the expression, so a failed picture does not stop the later ones
      // from being made.
      ok = canvas.save_png(session.engine(), out / name, &overlays) && ok;
      std::cout << (out / name).string() << "\n";
    };

    frames(3.0);  // signed in, and the home banner is up
    shoot("home-banner.png");

    ads.rewarded_video().load(engine::AdRequestBuilder().build(), settings.ads.rewarded_unit_id);
    frames(1.0);
    ads.rewarded_video().show();
    // Leaves 2.6 s on the countdown, which rounds up to 3 and stays well clear of the next change.
    frames(settings.ads.video_seconds - 2.6);  // "Reward in 3"
    shoot("video-countdown.png");
    ads.video_close_pressed();
    frames(0.1);

    services.report_score(18, "leaderboard_dumbbell_workout");
    services.report_score(7, "leaderboard_cycle_workout");
    services.report_score(12, "leaderboard_treadmill_workout");
    for (const char* name : {"dumbbell_workout_beginner", "initiative_cycler", "treadmill_establisher"})
      services.unlock_achievement(name);
    // Lets the scores and unlocks settle before a screen lists them.
    frames(0.1);
    services.show_leaderboards();
    shoot("leaderboards.png");
    services.close_screen();
    services.show_achievements();
    shoot("achievements.png");
    services.close_screen();
  }
  std::error_code ignored;
  // The error_code overload does not throw, so a failed clean-up leaves the exit code alone.
  std::filesystem::remove_all(data, ignored);
  return ok ? 0 : 1;
}

}  // namespace

// Exits with 2 for wrong usage, 1 for an exception or a picture that could not be saved, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: overlay_screenshots OUT_DIR\n";
    return 2;
  }
  try {
    return run(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "overlay_screenshots: " << e.what() << "\n";
    return 1;
  }
}
