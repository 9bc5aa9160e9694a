#pragma once

#include "engine/core/behaviour_type.h"

namespace game {

// The double-money countdown. It runs whatever screen is up, and carries
// its seconds across restarts in "TimerDouble".
class ADDoubeScoreTimer final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ADDoubeScoreTimer>& type);

  void on_enable() override;
  void update() override;
};

}  // namespace game
