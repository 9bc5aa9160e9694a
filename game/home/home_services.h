#pragma once

#include "engine/core/behaviour.h"

namespace game {

// The platform's services, started again on every visit to the home scene
// (game-services sign-in, the advertising SDK, screen sleep off), and the
// home buttons that reach them: leaderboards, achievements, the privacy page.
class HomeServices final {
 public:
  explicit HomeServices(engine::Behaviour& owner) : owner_(owner) {}

  void start();
  // Each logs its line and clicks; without a signed-in player the first two
  // only retry the sign-in.
  void show_leaderboards();
  void show_achievements();
  void open_privacy_policy();

 private:
  engine::Engine& engine() const { return owner_.engine(); }

  engine::Behaviour& owner_;
};

}  // namespace game
