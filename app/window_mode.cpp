#include <cstdlib>
#include <iostream>

#include "app/modes.h"
#include "app/session_factory.h"
#include "engine/audio/open_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/audio/switching_audio_device.h"
#include "engine/window/window_front_end.h"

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
  engine::OverlayLayer* overlays() override { return &launched_.services->overlays(); }

 private:
  Launched launched_;
};

}  // namespace

int run_window(const LaunchPlan& plan) {
  // No window system to talk to: say so before any library probes for one.
  // A variable set to nothing (DISPLAY=) names no display either.
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
  };
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    std::cerr << "gymtap: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                 "use --headless to run without a window\n";
    return engine::WindowFrontEnd::kNoDisplayExitCode;
  }
  engine::WindowOptions options;
  options.renderer.pictures_dir = plan.assets_dir / "pictures";
  options.quit_after_first_frame = plan.options.quit_after_first_frame;
  if (plan.options.renderer == "software") options.path = engine::RenderPath::software;
  if (plan.options.renderer == "gpu") options.path = engine::RenderPath::gpu;
  options.first_pictures = plan.first_pictures;
  options.geometry_file = plan.data_dir / engine::WindowGeometry::kFileName;
  // The game starts on a silent device; the sound system, which can take a
  // tenth of a second to find, is opened once the first frame is up. So
  // without a display the player gets one line, not sound-system noise.
  engine::SwitchingAudioDevice audio(std::make_unique<engine::SilentAudioDevice>(plan.log, plan.assets_dir / "sounds"));
  options.after_first_frame = [&audio, &plan] {
    audio.switch_to(engine::open_audio_device(plan.log, plan.assets_dir / "sounds", true));
  };
  engine::WindowFrontEnd window(plan.log, options);
  if (const int code = window.open(); code != 0) return code;
  // The content has loaded while the window opened.
  const LaunchContext launch = plan.context();
  SessionHost host(launch, &audio);
  return window.run(host);
}

}  // namespace app
