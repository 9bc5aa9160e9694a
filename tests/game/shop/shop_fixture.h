#pragma once

#include <string>

#include "engine/core/engine.h"
#include "game/shop/equipment_manager.h"
#include "game/shop/self_manager.h"
#include "game/shop/store_manager.h"
#include "tests/game/stations/gym_fixture.h"

namespace game::testing {

// The gym with its store and gear screens at hand, by item name.
class ShopTest : public GymTest {
 protected:
  static constexpr const char* kStoreItems = "StoreCanvas/SafeArea/Scrollsnap/Container/Items/";
  static constexpr const char* kSlots = "EquipmentCanvas/SafeArea/Scrollsnap/Container/Items/";

  // The store item on page `page`, the store open.
  SelfManager& item(int page, const std::string& name) {
    if (!ui().StoreCanvas->shown()) ui().UiOnStore();
    engine::SceneObject* o = engine().find(std::string(kStoreItems) + "Page" + std::to_string(page) + "/" + name);
    if (o == nullptr) throw std::runtime_error("no store item " + name);
    return *o->behaviour<SelfManager>();
  }
  // The gear slot in cell `cell` of page `page`, the gear screen open (for
  // a frame, in which the slots of owned items show their pictures).
  EquipmentManager& slot(int page, int cell, const std::string& name) {
    if (!ui().EquipmentCanvas->shown()) {
      ui().UiOnEquipment();
      frames(1);
    }
    const std::string path = std::string(kSlots) + "Page" + std::to_string(page) + "/Cell" + std::to_string(cell) + "/" + name;
    engine::SceneObject* o = engine().find(path);
    if (o == nullptr) throw std::runtime_error("no slot " + path);
    return *o->behaviour<EquipmentManager>();
  }
  StoreManager* popup() { return ui().dumblles2 ? ui().dumblles2->behaviour<StoreManager>() : nullptr; }
  std::string text(engine::SceneObject* o) { return o != nullptr && o->label() != nullptr ? o->label()->text : "<none>"; }
  std::string picture(const engine::ObjectHandle& o) { return o && o->image() != nullptr ? o->image()->picture : "<none>"; }
  // Taps the item and presses the buy button.
  void buy(void (SelfManager::*tap)(), int page, const std::string& name) {
    (item(page, name).*tap)();
    ASSERT_NE(popup(), nullptr);
    popup()->GetCycle();
    frames(1);
  }
};

}  // namespace game::testing
