/*
 * Gives the home tests a live game session that they step frame by frame. A test calls the
 * controllers directly, moves the clock and then looks at the scene, the preferences or the save
 * file. The log, the registry, the content and the clock offset outlive a session, while the
 * engine, preferences and controllers belong to it. References to those must therefore be fetched
 * again after relaunch().
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_database.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"
#include "game/home/home_manager.h"

namespace game::testing {

// The real game content on a fresh data folder, in the home scene. The wall
// clock keeps its moves across relaunches, as a machine's clock does.
class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.set_stderr_level(engine::LogLevel::error);
    register_game_behaviours(registry_);
    content_ = std::make_unique<engine::AssetContent>(GYMTAP_TEST_ASSETS, registry_);
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    data_ = std::filesystem::temp_directory_path() /
            ("gymtap-home-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
    launch();
  }
  void TearDown() override {
    // The session flushes its preferences as it quits, so it has to end before the folder is
    // removed.
    session_.reset();
    std::filesystem::remove_all(data_);
  }

  // Quits (flush, tear-down) and starts again on the same folder; no frame has run.
  void relaunch() {
    // Without this reset, launch() would build the new session while the old one still lived, and
    // it would read the folder before the last flush.
    session_.reset();
    launch();
  }
  void move_clock(double seconds) {
    clock_offset_ += seconds;
    engine().clock().advance(seconds);
  }

  engine::Engine& engine() { return session_->engine(); }
  engine::PreferenceStore& prefs() { return session_->prefs(); }
  HomeManager& home() { return controller<HomeManager>(); }
  template <class T>
  T& controller() {
    T* c = engine().find_behaviour<T>();
    if (c == nullptr) throw std::runtime_error("controller not active");
    return *c;
  }
  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* o = engine().find(path);
    if (o == nullptr) throw std::runtime_error("not shown: " + path);
    return *o;
  }
  bool shown(const std::string& path) { return engine().find(path) != nullptr; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session_->step_frame();
  }
  // What a second reader of the save file sees now.
  std::string saved_text(const std::string& key) {
    engine::PrefsDatabase reader(data_, log_);
    engine::PreferenceStore copy;
    reader.load_into(copy);
    return copy.get_string(key);
  }
  float saved_money() {
    engine::PrefsDatabase reader(data_, log_);
    engine::PreferenceStore copy;
    reader.load_into(copy);
    return copy.get_float("Money");
  }

  engine::Log log_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::AssetContent> content_;
  std::filesystem::path data_;
  // Declared after the log and the content it is built from, because members are destroyed in
  // reverse order.
  std::unique_ptr<engine::Session> session_;
  double clock_offset_ = 0;

 private:
  void launch() {
    engine::Session::Options options;
    options.data_dir = data_;
    session_ = std::make_unique<engine::Session>(log_, *content_, std::move(options));
    // Moves the clock before start(), so the session begins at the shifted time.
    session_->engine().clock().advance(clock_offset_);
    session_->start();
  }
};

}  // namespace game::testing
