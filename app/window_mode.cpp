#include <iostream>

#include "app/modes.h"
#include "app/session_factory.h"
#include "engine/audio/open_audio_device.h"
#include "engine/render/window_front_end.h"

namespace app {

namespace {

// The window drives the session; a quit ends the run.
class SessionHost final : public engine::WindowHost {
 public:
  SessionHost(const LaunchContext& launch, engine::AudioDevice* audio) : launched_(launch_session(launch, false, audio)) {}
  engine::Engine& engine() override { return launched_.session->engine(); }
  void step_frame() override { launched_.session->step_frame(); }
  void flush() override { launched_.session->flush(); }
  bool quit_requested() override { return launched_.session->quit_requested(); }

 private:
  Launched launched_;
};

}  // namespace

int run_window(const LaunchContext& launch) {
  engine::WindowOptions options;
  options.renderer.pictures_dir = launch.assets_dir / "pictures";
  // Sound is opened before the window so the mixer is ready for the first scene.
  auto audio = engine::open_audio_device(launch.log, launch.assets_dir / "sounds", true);
  SessionHost host(launch, audio.get());
  return engine::run_window(host, launch.log, options);
}

}  // namespace app
