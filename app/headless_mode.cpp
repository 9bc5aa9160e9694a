/*
 * Runs a script against the game with no window. The script is read and parsed whole before
 * anything starts, then a ScriptRunner drives it through hooks that launch a session, set the
 * advert network's mode, take screenshots and hand out the overlays. The hooks share local
 * variables of run_headless() by reference, chiefly the pointer to the current launch's services,
 * which each launch replaces.
 */
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "app/modes.h"
#include "app/session_factory.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/config/ad_network_mode.h"
#include "engine/headless/script_runner.h"
#include "engine/prefs/prefs_json.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/window/focus_mark.h"

namespace app {

// Returns 2 when the script cannot be read, 1 when it does not parse or has no commands, and
// otherwise the runner's own code.
int run_headless(const LaunchContext& launch) {
  const auto& file = *launch.options.script;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    std::cerr << "gymtap: cannot read the script " << file.string() << ": not a file\n";
    return 2;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "gymtap: cannot read the script " << file.string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Parsed in full first, so a syntax error on the last line is reported before any command has
  // run.
  engine::Result<engine::Script, engine::ScriptSyntaxError> parsed = engine::parse_script(text.str());
  if (!parsed) {
    std::cerr << file.string() << ":" << parsed.error().line << ": " << parsed.error().message << "\n";
    return 1;
  }
  engine::Script script = std::move(*parsed);
  script.file = file.string();
  if (script.commands.empty()) {
    std::cerr << file.string() << ": the script has no commands\n";
    return 1;
  }

  // What the simulated network does is the network's, not the game's: it
  // carries over a restart.
  // Silent, but it still keeps track of what plays, across restarts.
  engine::SilentAudioDevice audio(launch.log, launch.assets_dir / "sounds");
  std::optional<engine::AdNetworkMode> ad_mode;
  // Not owned: the services belong to the session's hooks, so this is good only as long as that
  // session. It is null until the first launch.
  LaunchServices* services = nullptr;
  engine::ScriptRunner::Hooks hooks;
  hooks.launch = [&](double clock_offset_seconds) {
    Launched launched = launch_session(launch, true, &audio, clock_offset_seconds);
    services = launched.services;
    // A new launch makes new services, so the mode chosen earlier has to be set on them again.
    if (ad_mode) services->ads().set_network_mode(*ad_mode);
    return std::move(launched.session);
  };
  hooks.set_ads_mode = [&](const std::string& mode) {
    ad_mode = engine::parse_ad_network_mode(mode);
    // Before the first launch there is nothing to set; the mode waits in ad_mode for the launch
    // hook.
    if (ad_mode && services != nullptr) services->ads().set_network_mode(*ad_mode);
  };
  engine::ScriptRunner* runner = nullptr;  // set once made; the screenshot hook asks it for the focus
  engine::RendererOptions render_options;
  render_options.pictures_dir = launch.assets_dir / "pictures";
  // Only an explicit "gpu" counts here; an empty renderer leaves screenshots in software.
  render_options.draw_on_gpu = launch.options.renderer == "gpu";
  hooks.screenshot = [&](engine::Engine& engine, const std::filesystem::path& png) -> engine::Status {
    try {
      // The adverts and services screens up now are part of the picture.
      engine::OverlayLayer* overlays = services != nullptr ? &services->overlays() : nullptr;
      // So is the key focus, drawn as the window draws it.
      engine::FocusMark focus;
      focus.set(runner != nullptr ? runner->focused() : nullptr, overlays);
      if (engine::screenshot(engine, png, launch.log, render_options, engine::OffscreenCanvas::kDefaultWidth,
                             engine::OffscreenCanvas::kDefaultHeight, &focus))
        return {};
      return engine::failure("cannot write " + png.string());
    } catch (const std::exception& e) {
      // Turned into a failed Status, so an exception while drawing reaches the runner as an
      // ordinary failure.
      return engine::failure(std::string(e.what()));
    }
  };
  // Asked for afresh at each call, because a restart replaces the services and their overlays.
  hooks.overlays = [&]() -> engine::TouchLayer* { return services != nullptr ? &services->overlays() : nullptr; };
  // Declared after what the hooks refer to, so it is destroyed before them.
  engine::ScriptRunner script_runner(std::move(hooks), std::cout, std::cerr);
  runner = &script_runner;
  const int code = script_runner.run(script);
  // There may be no session left, or none ever launched; then nothing is dumped.
  if (launch.options.dump_prefs && script_runner.session() != nullptr) {
    script_runner.session()->flush();
    std::cout << engine::prefs_to_json(script_runner.session()->prefs()) << "\n";
  }
  return code;
}

}  // namespace app
