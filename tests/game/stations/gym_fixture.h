#pragma once

#include <string>

#include "game/gym/ui_manager.h"
#include "game/stations/cycle_running_manager.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

// The real game content on a fresh data folder, already in the gym scene
// with the selection screen up.
class GymTest : public GameTest {
 protected:
  GymTest() : GameTest("gym") {}

  void SetUp() override {
    GameTest::SetUp();
    open_session();
    session_->start();
    engine().load_scene(1);
    frames(1);
  }

  UiManager& ui() { return *engine().find_behaviour<UiManager>(); }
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
};

}  // namespace game::testing
