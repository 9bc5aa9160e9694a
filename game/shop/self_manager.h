#pragma once

#include <optional>

#include "engine/core/behaviour_type.h"
#include "engine/core/math.h"
#include "game/shop/store_category.h"

namespace game {

class UiManager;

// On every store item: a tap opens the buy pop-up with the item's stat and
// price, offering the buy button, or the equipment button for an item
// already owned. The item's object name names it; its first child holds the
// stat text, its second the price.
class SelfManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SelfManager>& type);

  void awake() override;
  void update() override;

  void OnClickCycle();
  void OnClickStore();
  void OnClickRunningCycle();
  void OnClickPullDownMacine();
  void OnClickPower();
  // An item that is always owned (a station's first machine).
  void OnFirstItem();

  UiManager* UiInstance = nullptr;

 private:
  // A price the player cannot pay yet (the buy rule: the whole dollars held)
  // is drawn dim, so it does not look like one that can be paid.
  void dim_price_out_of_reach();
  std::optional<engine::Color> price_colour_;  // the content's colour of the price
  void tap(StoreCategory category);
  // Steps shared by every tap: the new pop-up with its two lines, the
  // not-enough pop-up gone, the price kept. Null when the item's price is not a whole number.
  engine::SceneObject* open_popup(const char* stat_label);
};

}  // namespace game
