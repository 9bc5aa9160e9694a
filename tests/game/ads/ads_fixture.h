#pragma once

#include <memory>
#include <utility>

#include "engine/ads/simulated_ads.h"
#include "engine/config/settings.h"
#include "engine/core/main_thread_queue.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

// The game with the simulated advertising network as its SDK and the test's
// own settings (unit ids, test devices): each test picks the network's
// answers with make_network before start_session.
class AdsTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void TearDown() override {
    GameTest::TearDown();  // the session lets go of the network first
    ads_.reset();
  }

  // auto_viewer: the viewer watches every video to the end, then closes it.
  void make_network(engine::AdNetworkMode mode, bool auto_viewer = false) {
    engine::SimulatedAdsOptions options;
    options.auto_viewer = auto_viewer;
    options.network_mode = mode;
    ads_ = std::make_unique<engine::SimulatedAds>(options, queue_, log_);
  }

  // A started session whose SDK and settings are these; its events reach the
  // game between frames, as in the window.
  void start_session() {
    engine::Session::Options options;
    options.connect = [this](engine::Engine& engine) {
      engine.services().provide<engine::AdsSdk>(ads_.get());
      engine.services().provide<engine::Settings>(&settings_);
    };
    options.between_frames.push_back([this](double seconds) {
      ads_->pump(seconds);
      queue_.run_pending();
    });
    open_session(std::move(options));
    session_->start();
  }

  engine::Settings settings_;
  engine::MainThreadQueue queue_;
  std::unique_ptr<engine::SimulatedAds> ads_;
};

}  // namespace game::testing
