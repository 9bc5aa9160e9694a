#pragma once

#include "engine/core/behaviour_type.h"
#include "game/shop/store_category.h"

namespace game {

class UiManager;

// On the buy pop-up: the buy button. Checks the money, takes the price,
// marks the item owned and, for a machine, equips it at once on its
// station, whose screen comes into view.
class StoreManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<StoreManager>& type);

  void GetCycle();

  engine::ObjectHandle Cycle;  // the machine copy the last purchase placed

 private:
  void not_enough_money(UiManager& ui, bool bike);
  void celebrate(UiManager& ui, StoreCategory category);
};

}  // namespace game
