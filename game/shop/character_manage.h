#pragma once

#include <string>

#include "engine/core/behaviour_type.h"

namespace game {

// One roster item, on an object named after its character: counts the
// character's completion marks each time it is shown and sweeps its two
// bars up to that share of the workout.
class CharacterManage final : public engine::Behaviour {
 public:
  static constexpr float kSweepPerFrame = 0.05f;

  static void describe(engine::TypeBuilder<CharacterManage>& type);

  void on_enable() override;
  void update() override;

  std::string thisName;
  engine::ObjectHandle fillingImg, upperfillingImg;
  int requiredInt = 50;
  int prCounter = 0;
  float totalPercentage = 0;

 private:
  void count_marks();
};

}  // namespace game
