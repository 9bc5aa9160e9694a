#pragma once

#include "engine/core/behaviour_type.h"

namespace game {

// On each colour picker item: the item's object name is its colour number.
class BgSelected final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<BgSelected>& type);

  void ColorSetTShirt();
  void ColorSetShort();
};

}  // namespace game
