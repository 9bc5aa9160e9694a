/*
 * Builds and starts one session with its own platform services. The hooks are filled in before the
 * session is made, because the options are moved into it and start follows at once.
 */
#include "app/session_factory.h"

namespace app {

Launched launch_session(const LaunchContext& launch, bool headless, engine::AudioDevice* audio,
                        double clock_offset_seconds) {
  auto services = std::make_shared<LaunchServices>(launch.settings, launch.data_dir, launch.log, headless);
  engine::Session::Options options;
  options.data_dir = launch.data_dir;
  options.seed = launch.options.seed;
  options.clock_offset_seconds = clock_offset_seconds;
  options.audio = audio;
  // Both hooks share ownership, which keeps the services alive after this function returns and the
  // raw pointer below valid.
  options.connect = [services](engine::Engine& engine) { services->connect(engine); };
  options.between_frames.push_back([services](double seconds) { services->between_frames(seconds); });
  Launched launched;
  launched.services = services.get();
  launched.session = std::make_unique<engine::Session>(launch.log, launch.content, std::move(options));
  launched.session->start();
  return launched;
}

}  // namespace app
