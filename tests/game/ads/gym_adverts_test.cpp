// The gym's adverts: an interstitial on every second counted closing, shown
// only when one has loaded, and the banner shown once it has loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/ads/simulated_ads.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread_queue.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"

namespace engine {
// A case prints as its mode, not as its bytes (found by argument lookup).
static void PrintTo(AdNetworkMode mode, std::ostream* os) { *os << to_string(mode); }
}  // namespace engine

namespace {

namespace fs = std::filesystem;

class GymAdvertsTest : public ::testing::TestWithParam<engine::AdNetworkMode> {
 protected:
  void SetUp() override {
    log_.set_stderr_level(engine::LogLevel::error);
    game::register_game_behaviours(registry_);
    content_ = std::make_unique<engine::AssetContent>(GYMTAP_TEST_ASSETS, registry_);
    settings_.ads.interstitial_unit_id = "unit/interstitial";
    settings_.ads.banner_unit_id = "unit/banner";
    engine::SimulatedAdsOptions options;
    options.network_mode = GetParam();
    ads_ = std::make_unique<engine::SimulatedAds>(options, queue_, log_);
    data_ = fs::temp_directory_path() / ("gymtap-interstitial-" + std::to_string(::getpid()));
    fs::remove_all(data_);
    engine::Session::Options session;
    session.data_dir = data_;
    session.connect = [this](engine::Engine& engine) {
      engine.services().provide<engine::AdsSdk>(ads_.get());
      engine.services().provide<engine::Settings>(&settings_);
    };
    session.between_frames.push_back([this](double seconds) {
      ads_->pump(seconds);
      queue_.run_pending();
    });
    session_ = std::make_unique<engine::Session>(log_, *content_, std::move(session));
    session_->start();
    engine().load_scene(1);
    frames(90);  // the interstitial loads, the gym's input blocker goes
  }
  void TearDown() override {
    session_.reset();
    ads_.reset();
    fs::remove_all(data_);
  }
  engine::Engine& engine() { return session_->engine(); }
  game::UiManager& ui() { return *engine().find_behaviour<game::UiManager>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session_->step_frame();
  }
  void close_status() {
    ui().UiOnStatus();
    ui().OffStatus();
    frames(1);
  }

  engine::Log log_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::AssetContent> content_;
  engine::Settings settings_;
  engine::MainThreadQueue queue_;
  std::unique_ptr<engine::SimulatedAds> ads_;
  fs::path data_;
  std::unique_ptr<engine::Session> session_;
};

TEST_P(GymAdvertsTest, EverySecondClosingShowsOneWhenLoaded) {
  const bool fills = GetParam() == engine::AdNetworkMode::fill;
  ui().OnCycleCharacter();
  close_status();
  EXPECT_FALSE(ads_->interstitial_overlay().visible) << "the first closing shows nothing";
  close_status();
  EXPECT_EQ(ads_->interstitial_overlay().visible, fills) << "the second closing shows one if it loaded";
  EXPECT_EQ(session_->prefs().get_int("Inres_adsshow"), 2);
  if (!fills) return;
  // Closed by the viewer: the next one loads at once and shows at the fourth closing.
  frames(90);
  ads_->interstitial_close_pressed();
  frames(90);
  close_status();
  EXPECT_FALSE(ads_->interstitial_overlay().visible);
  close_status();
  EXPECT_TRUE(ads_->interstitial_overlay().visible);
}

TEST_P(GymAdvertsTest, TheGymSceneShowsItsBannerOnceLoaded) {
  EXPECT_EQ(ads_->banner_strip().visible, GetParam() == engine::AdNetworkMode::fill);
}

INSTANTIATE_TEST_SUITE_P(Network, GymAdvertsTest,
                         ::testing::Values(engine::AdNetworkMode::fill, engine::AdNetworkMode::nofill,
                                           engine::AdNetworkMode::fail),
                         [](const auto& info) {
                           switch (info.param) {
                             case engine::AdNetworkMode::fill: return std::string("Fill");
                             case engine::AdNetworkMode::nofill: return std::string("NoFill");
                             case engine::AdNetworkMode::fail: return std::string("Fail");
                             default: return std::string("Other");
                           }
                         });

}  // namespace
