#pragma once

#include "engine/core/behaviour_type.h"

namespace game {

class UiManager;

// On every slot of the equipment screen; the slot's object name is the
// item's. An owned item's picture shows, and a tap on it equips the item
// (a machine on its station, a dumbbell pair) or starts the power item.
class EquipmentManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<EquipmentManager>& type);

  void update() override;

  void OnClickItem();
  void OnClickItemDumbells();
  void OnClickItemRunningCycle();
  void OnClickItemPullDownMachine();
  void OnClickItemPower();

 private:
  // The gym controller, when this slot can be used: its picture shows only
  // for an owned item, and a tap on a slot without it reaches nothing.
  UiManager* usable_slot();
  void show_in_use_mark();
  void click();
};

}  // namespace game
