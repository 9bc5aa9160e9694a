// The store: the buy pop-up's life, each category's purchase, and what the
// stations read back when they open.
#include <algorithm>

#include "tests/game/shop/shop_fixture.h"

#include "game/stations/cycle_running_manager.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game::testing {
namespace {

using Tap = void (SelfManager::*)();

TEST_F(ShopTest, ATapReplacesTheOpenPopUpAndClosesTheNotEnoughOne) {
  prefs().set_float("Money", 0);
  item(0, "Cycle-2").OnClickCycle();
  popup()->GetCycle();
  frames(1);
  ASSERT_TRUE(ui().NoCoin);
  item(0, "Cycle-3").OnClickCycle();
  item(0, "Cycle-4").OnClickCycle();
  frames(1);
  EXPECT_EQ(count_shown("BuyPopup(Clone)"), 1);
  EXPECT_EQ(count_shown("NoEnoughCoin(Clone)"), 0);
  EXPECT_EQ(text(ui().dumblles2->child(1)), "PRICE : 4000");
  EXPECT_EQ(prefs().get_int("BuyValue"), 4000);
  EXPECT_EQ(prefs().get_string("TempCycleNo"), "Cycle-4");
  // Leaving the store takes the pop-up with it.
  ui().OffStore();
  frames(1);
  EXPECT_EQ(count_shown("BuyPopup(Clone)"), 0);
}

TEST_F(ShopTest, AnAlwaysOwnedItemOffersOnlyTheGearScreen) {
  prefs().set_string("cycleTag", "power");
  item(1, "0").OnFirstItem();
  frames(1);
  EXPECT_EQ(text(ui().dumblles2->child(0)), "WEIGHT : 2 kg");
  EXPECT_FALSE(ui().dumblles2->child(2)->shown());
  EXPECT_TRUE(ui().dumblles2->child(3)->shown());
  EXPECT_EQ(prefs().get_string("cycleTag"), "power") << "no tag is written";
}

// Every category: the price taken, the item owned, its station in view with
// the new machine in place of the default one.
TEST_F(ShopTest, EveryCategoryBuysOwnsAndEquipsAtOnce) {
  struct Case {
    Tap tap;
    int page;
    const char* item;
    float price;
    const char* owned_key;
    Station shown;
    const char* placed;   // the new copy, or null
    const char* removed;  // the default copy, gone
  };
  const Case cases[] = {
      {&SelfManager::OnClickCycle, 0, "Cycle-3", 1500, "Cycle-3", Station::biking,
       "CycleCanvas/SafeArea/Character/CharacterBody/Cycle-3(Clone)", "Cycle-1(Clone)"},
      {&SelfManager::OnClickStore, 1, "2", 900, "2", Station::dumbbell, nullptr, nullptr},
      {&SelfManager::OnClickRunningCycle, 2, "RunningCycle4", 4500, "RunningCycle4", Station::walking,
       "WalkingTreadmillCanvas/SafeArea/CharacterRunningCycle/CycleImage/RunningCycle4(Clone)", "RunningCycle1(Clone)"},
      {&SelfManager::OnClickPullDownMacine, 3, "PullDownMachine5", 14000, "PullDownMachine5", Station::pulldown,
       "PullDownCanvas/SafeArea/MachineParent/PullDownMachine5(Clone)", "PullDownMachine1(Clone)"},
      // A power item changes no station: the last one stays in view.
      {&SelfManager::OnClickPower, 4, "Power2", 300, "Power2", Station::pulldown, nullptr, nullptr},
  };
  ui().OnCycleCharacter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    prefs().set_float("Money", 20000);
    buy(c.tap, c.page, c.item);
    EXPECT_EQ(prefs().get_float("Money"), 20000 - c.price);
    EXPECT_EQ(prefs().get_string(c.owned_key), "isAvailable");
    EXPECT_FALSE(ui().StoreCanvas->shown());
    EXPECT_EQ(count_shown("BuyPopup(Clone)"), 0);
    for (Station s : kAllStations) EXPECT_EQ(ui().screen_shown(s), s == c.shown) << static_cast<int>(s);
    if (c.placed != nullptr) {
      EXPECT_NE(engine().find(c.placed), nullptr);
      EXPECT_EQ(count_shown(c.removed), 0);
    }
  }
  EXPECT_EQ(prefs().get_int("currentdumbells"), 2);
  EXPECT_EQ(picture(ui().Dumbells), "dumbbell_2");
  EXPECT_EQ(picture(ui().Dumbells1), "dumbbell_2");
  EXPECT_EQ(count_shown("Power2(Clone)"), 0) << "a power item waits on the gear screen";
}

// A purchase has its moment on the station now in view: the new machine
// grows in past its size and settles back at the size it was placed with,
// under a sparkle that is gone after a second; the purchase is the same.
TEST_F(ShopTest, APurchasePopsTheNewMachineInUnderASparkle) {
  ui().OnCycleCharacter();
  prefs().set_float("Money", 20000);
  item(0, "Cycle-3").OnClickCycle();
  popup()->GetCycle();
  engine::SceneObject* bike = engine().find("CycleCanvas/SafeArea/Character/CharacterBody/Cycle-3(Clone)");
  ASSERT_NE(bike, nullptr);
  EXPECT_LT(bike->local_scale().x, 0.5f) << "it starts small";
  frames(1);
  EXPECT_EQ(count_shown("NewItemBurst(Clone)"), 1);
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    largest = std::max(largest, bike->local_scale().x);
  }
  EXPECT_GT(largest, 1.05f) << "it grows past its size";
  const engine::Vec3 settled = bike->local_scale();
  EXPECT_EQ(settled.x, 1.0f);
  EXPECT_EQ(settled.y, 1.0f);
  EXPECT_EQ(settled.z, 0.0f);
  frames(40);
  EXPECT_EQ(count_shown("NewItemBurst(Clone)"), 0);
  EXPECT_EQ(prefs().get_float("Money"), 18500);
  EXPECT_EQ(prefs().get_string("Cycle-3"), "isAvailable");
}

TEST_F(ShopTest, TheBuyButtonDoesNothingForAnUnknownTag) {
  prefs().set_float("Money", 20000);
  item(0, "Cycle-2").OnClickCycle();
  prefs().set_string("cycleTag", "spaceship");
  popup()->GetCycle();
  frames(1);
  EXPECT_EQ(prefs().get_float("Money"), 20000);
  EXPECT_EQ(prefs().get_string("Cycle-2"), "");
  EXPECT_EQ(count_shown("BuyPopup(Clone)"), 1);
}

// A price label that is not a whole number is a content fault: the item
// cannot be sold (a price read as 0 would give it away).
TEST_F(ShopTest, AnItemWithoutAWholeNumberPriceOpensNoPopUp) {
  prefs().set_int("BuyValue", 77);
  SelfManager& bike = item(0, "Cycle-5");
  for (const char* price : {"", "10k", "-5", "99999999999"}) {
    SCOPED_TRACE(price);
    bike.object().child(1)->label()->text = price;
    bike.OnClickCycle();
    frames(1);
    EXPECT_EQ(count_shown("BuyPopup(Clone)"), 0);
    EXPECT_EQ(prefs().get_int("BuyValue"), 77);
  }
}

// The walking handle and the pull-down handle and seat follow the machine
// in place, not the item tapped last in the store.
TEST_F(ShopTest, HandlesAtStationStartFollowTheEquippedMachine) {
  prefs().set_float("Money", 20000);
  ui().OnCycleCharacter();
  buy(&SelfManager::OnClickRunningCycle, 2, "RunningCycle2");
  buy(&SelfManager::OnClickPullDownMacine, 3, "PullDownMachine3");
  item(2, "RunningCycle5").OnClickRunningCycle();
  item(3, "PullDownMachine4").OnClickPullDownMacine();
  EXPECT_EQ(prefs().get_string("currentCycle"), "RunningCycle5") << "still written at a tap, as saves expect";
  EXPECT_EQ(prefs().get_string("currentMachine"), "PullDownMachine4");
  engine().load_scene(1);
  frames(2);
  ui().UiOnCycleCharacter();
  frames(2);
  auto& walking = controller<CycleRunningManager>();
  EXPECT_EQ(picture(walking.CycleHendel), "treadmill_2_handle");
  EXPECT_NE(engine().find("RunningCycle2(Clone)"), nullptr);
  ui().OnGamingBack();
  ui().ONPull();
  frames(2);
  auto& pulling = controller<PullDownMachineManager>();
  EXPECT_EQ(picture(pulling.PullDownHendel), "pulldown_3_handle");
  EXPECT_EQ(picture(pulling.PullDownSit), "pulldown_3_seat");
  EXPECT_NE(engine().find("PullDownMachine3(Clone)"), nullptr);
}

}  // namespace
}  // namespace game::testing
