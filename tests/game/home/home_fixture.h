#pragma once

#include <stdexcept>
#include <string>

#include "engine/prefs/prefs_database.h"
#include "game/home/home_manager.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

// The real game content on a fresh data folder, in the home scene. The wall
// clock keeps its moves across relaunches, as a machine's clock does.
class HomeTest : public GameTest {
 protected:
  HomeTest() : GameTest("home") {}

  void SetUp() override {
    GameTest::SetUp();
    launch();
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

  HomeManager& home() { return controller<HomeManager>(); }
  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* o = engine().find(path);
    if (o == nullptr) throw std::runtime_error("not shown: " + path);
    return *o;
  }
  bool shown(const std::string& path) { return engine().find(path) != nullptr; }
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

  double clock_offset_ = 0;

 private:
  void launch() {
    open_session();
    session_->engine().clock().advance(clock_offset_);
    session_->start();
  }
};

}  // namespace game::testing
