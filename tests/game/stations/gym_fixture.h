#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/gym/ui_manager.h"
#include "game/stations/cycle_running_manager.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game::testing {

// The real game content on a fresh data folder, already in the gym scene
// with the selection screen up.
class GymTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.set_stderr_level(engine::LogLevel::error);
    register_game_behaviours(registry_);
    content_ = std::make_unique<engine::AssetContent>(GYMTAP_TEST_ASSETS, registry_);
    data_ = std::filesystem::temp_directory_path() /
            ("gymtap-gym-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
    engine::Session::Options options;
    options.data_dir = data_;
    session_ = std::make_unique<engine::Session>(log_, *content_, std::move(options));
    session_->start();
    engine().load_scene(1);
    frames(1);
  }
  void TearDown() override {
    session_.reset();
    std::filesystem::remove_all(data_);
  }

  engine::Engine& engine() { return session_->engine(); }
  engine::PreferenceStore& prefs() { return session_->prefs(); }
  UiManager& ui() { return *engine().find_behaviour<UiManager>(); }
  template <class T>
  T& controller() {
    T* c = engine().find_behaviour<T>();
    if (c == nullptr) throw std::runtime_error("controller not active");
    return *c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session_->step_frame();
  }
  // The biking and pull-down screens opened once and left, so every station
  // controller has been made, as after a player has looked at each screen.
  void open_every_screen() {
    ui().UiOnCycleCharacter();
    frames(1);
    ui().OnGamingBack();
    ui().ONPull();
    frames(1);
    ui().OnGamingBack();
    frames(1);
  }
  void press() { engine().input().queue_press_nowhere(); }
  void release() { engine().input().queue_release(); }
  void tap() {
    press();
    frames(1);
    release();
    frames(1);
  }
  static float fill(const engine::ObjectHandle& bar) { return bar->image()->fill_amount(); }
  static void set_fill(const engine::ObjectHandle& bar, float value) { bar->image()->set_fill_amount(value); }
  // Every shown copy of a template under the scene, by its "(Clone)" name.
  int count_shown(const std::string& name) {
    int n = 0;
    engine().for_each_shown([&](engine::SceneObject& o) { n += o.name() == name ? 1 : 0; });
    return n;
  }

  engine::Log log_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::AssetContent> content_;
  std::filesystem::path data_;
  std::unique_ptr<engine::Session> session_;
};

}  // namespace game::testing
