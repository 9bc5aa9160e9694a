#pragma once

#include "engine/core/behaviour_type.h"

namespace game {

// On each colour picker item and each entry of the settings screen's
// background chooser: the object name is the colour or background number.
class BgSelected final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<BgSelected>& type);

  void ColorSetTShirt();
  void ColorSetShort();
  // Chooses an owned background; a locked one opens the background store.
  void bgSet();
};

}  // namespace game
