#pragma once

// One launch's advertising SDK and game services in miniature, their overlays,
// and a small game scene under them, drawn on the offscreen canvas with
// pictures of plain colours, so a pixel tells which picture lies on top.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/simulated_ads.h"
#include "engine/core/main_thread_queue.h"
#include "engine/render/overlays/platform_overlays.h"
#include "engine/services/simulated_game_services.h"
#include "tests/engine/render/render_test_support.h"

namespace engine::test_support {

inline constexpr double kFrame = 1.0 / 60.0;

inline constexpr Pixel kVideoBlue{0, 0, 255, 255};      // ad_fullscreen
inline constexpr Pixel kBannerGreen{0, 200, 0, 255};    // ad_banner
inline constexpr Pixel kCloseRed{255, 0, 0, 255};       // btn_close
inline constexpr Pixel kGameGrey{128, 128, 128, 255};   // the game's full-canvas background

class OverlayTest : public RenderTest {
 protected:
  OverlayTest() {
    log_.set_stderr_level(LogLevel::error);
    solid("ad_fullscreen", 720, 1280, "#0000ff");
    solid("ad_banner", 720, 112, "#00c800");
    solid("btn_close", 128, 128, "#ff0000");
    solid("hud_plain", 220, 84, "#202020");
    solid("overlay_dim", 720, 1280, "#000000", 0.5);
    solid("panel_large", 660, 1040, "#4f2ea0");
    solid("ribbon_blue", 520, 130, "#1d5fd6");
    solid("plate_row", 560, 140, "#2f3670");
    for (const char* icon : {"icon_star", "icon_trophy", "icon_lock"}) solid(icon, 96, 96, "#ffd23f");

    SimulatedAdsOptions ad_options;
    ad_options.latency_seconds = 0.5;
    ad_options.video_seconds = 5.0;
    ad_options.interstitial_close_seconds = 1.0;
    ads_ = std::make_unique<SimulatedAds>(ad_options, queue_, log_);
    SimulatedGameServicesOptions service_options;
    service_options.sign_in_seconds = 0.1;
    service_options.leaderboards = {{"board_a", "Board A", "LB1"}, {"board_b", "Board B", "LB2"}};
    service_options.achievements = {{"first", "First Steps", "A1"}, {"second", "Second Wind", "A2"}};
    services_ = std::make_unique<SimulatedGameServices>(service_options, queue_, log_);
    overlays_ = std::make_unique<PlatformOverlays>(*ads_, *services_);
    RewardedVideoAd& video = ads_->rewarded_video();
    video.on_rewarded.subscribe([this](const AdReward&) { ++rewards_; });
    video.on_closed.subscribe([this] { ++video_closes_; });
    video.on_left_application.subscribe([this] { ++left_application_; });

    image("Background", "white", {0, 0}, {720, 1280}, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
    SceneObject& button = image("GameButton", "white", {0, 0}, {300, 300});
    button.add_button().add_handler({"test", [this] { ++game_clicks_; }});
  }
  ~OverlayTest() override {
    overlays_.reset();
    services_.reset();
    ads_.reset();
  }

  void solid(const std::string& name, int w, int h, const std::string& fill, double opacity = 1.0) {
    write_svg(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                        std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
                        std::to_string(h) + "\" fill=\"" + fill + "\" opacity=\"" + std::to_string(opacity) +
                        "\"/></svg>");
  }

  // One game frame as the session runs it: the game, then the SDK and services, then their events.
  void frame() {
    engine_.step_frame();
    ads_->pump(kFrame);
    services_->pump(kFrame);
    queue_.run_pending();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // A rewarded video loaded and put on screen, its countdown just begun.
  void show_video() {
    RewardedVideoAd& video = ads_->rewarded_video();
    video.load(AdRequestBuilder().build(), "unit/rewarded");
    frames(40);
    ASSERT_TRUE(video.is_loaded());
    video.show();
    ASSERT_TRUE(ads_->video_overlay().visible);
  }

  // A tap straight on the overlays, as the window hands them a touch.
  bool tap_overlays(Vec2 at) {
    const bool pressed = overlays_->press(at);
    const bool released = overlays_->release(at);
    EXPECT_EQ(pressed, released) << "a press the overlays take, they take to its release";
    return pressed;
  }

  const SDL_Surface& draw_with_overlays(int width = 720, int height = 1280) {
    return canvas(width, height).draw(engine_, overlays_.get());
  }

  MainThreadQueue queue_;
  std::unique_ptr<SimulatedAds> ads_;
  std::unique_ptr<SimulatedGameServices> services_;
  std::unique_ptr<PlatformOverlays> overlays_;
  int game_clicks_ = 0;
  int rewards_ = 0;
  int video_closes_ = 0;
  int left_application_ = 0;
};

}  // namespace engine::test_support
