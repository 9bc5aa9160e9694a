/*
 * Builds and wires up the platform services of one launch, and loads the settings they run on. The
 * constructor makes the simulated adverts and game services around one shared queue; connect()
 * then publishes them to an engine and ties them to its platform; between_frames() moves them on
 * and delivers what they queued.
 */
#include "app/launch_services.h"

#include "engine/runtime/url_opener.h"

namespace app {

// The overlays hold on to both services, so they are made last.
LaunchServices::LaunchServices(const engine::Settings& settings, const std::filesystem::path& data_dir, engine::Log& log,
                               bool headless)
    : settings_(settings), log_(log), headless_(headless) {
  auto ad_options = engine::simulated_ads_options(settings_.ads);
  // Scripts never wait on a viewer: the simulated one closes adverts itself.
  if (headless_) ad_options.auto_viewer = true;
  ads_ = std::make_unique<engine::SimulatedAds>(ad_options, queue_, log_);
  services_ = std::make_unique<engine::SimulatedGameServices>(
      engine::simulated_services_options(settings_.services, data_dir), queue_, log_);
  overlays_ = std::make_unique<engine::PlatformOverlays>(*ads_, *services_);
}

// The engine is given plain pointers into this object, settings included, so this object must
// outlive the engine's use of them.
void LaunchServices::connect(engine::Engine& engine) {
  engine.services().provide<engine::AdsSdk>(ads_.get());
  engine.services().provide<engine::GameServices>(services_.get());
  engine.services().provide<engine::Settings>(&settings_);
  platform_ = &engine.platform();
  overlays_->set_platform(platform_);
  // The platform is asked at each call, so a change in reachability during play is seen. Without a
  // platform the network counts as reachable.
  ads_->set_reachability([this] { return platform_ == nullptr || platform_->internet_reachable; });
  services_->set_reachability([this] { return platform_ == nullptr || platform_->internet_reachable; });
  engine::Log& log = log_;
  const bool headless = headless_;
  // Captures the log and a copy of the flag instead of this, so the handler does not depend on
  // this object's lifetime, only on the log's.
  engine.platform().open_url_handler = [&log, headless](const std::string& url) {
    if (!engine::is_web_address(url) && !engine::is_local_page(url)) {
      log.warn("not opening the page: not an http(s) address: " + url);
      return;
    }
    if (headless) {
      log.info("would open " + url);
      return;
    }
    if (const engine::Status opened = engine::open_in_browser(url); !opened) log.warn(opened.error());
  };
}

// The queue runs last, so that events the two pumps have just posted are delivered in the same
// call, not a frame later.
void LaunchServices::between_frames(double frame_seconds) {
  ads_->pump(frame_seconds);
  services_->pump(frame_seconds);
  queue_.run_pending();
}

engine::Settings load_run_settings(const std::filesystem::path& assets_dir, const std::filesystem::path& data_dir,
                                   engine::Log& log) {
  auto loaded = engine::load_settings(assets_dir / "settings.json", data_dir / engine::kSettingsFileName, log);
  if (!loaded.settings) log.error("the built-in settings file is unusable; adverts and game services run with defaults");
  // Unusable settings fall back to the defaults, so the run goes on.
  engine::Settings settings = loaded.settings ? *loaded.settings : engine::Settings{};
  // No address of its own: the page that ships with the game tells the truth, locally.
  if (settings.privacy_policy_url.empty())
    settings.privacy_policy_url = engine::local_page_address(assets_dir / "privacy.html");
  return settings;
}

}  // namespace app
