#pragma once

#include "engine/core/behaviour_type.h"

namespace game {

// The running power item's countdown, on the time screen: 30 s counted
// while none of the status, store and equipment screens is up, kept in
// "Timer" so that a restart resumes it.
class TimerScript final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<TimerScript>& type);

  void on_enable() override;
  void update() override;

  engine::ObjectHandle uiText;  // the countdown label
};

inline constexpr float kPowerSeconds = 30;

}  // namespace game
