// The gear screen: owned slots show and equip, one machine copy per
// station whatever is tapped, and slots of items not owned do nothing.
#include "tests/game/shop/shop_fixture.h"

#include "game/stations/cycle_running_manager.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game::testing {
namespace {

// Taps the slots of the gear screen and checks what the gym then shows: the machine copies, the
// open canvas and the preferences that remember the choice. An item is owned when "isAvailable" is
// stored under its name, and its slot turns its picture on in a later frame, so the tests write
// the preference and run a frame before they tap. The picture's enabled flag also decides whether
// a slot takes a tap at all. A copy in the scene carries the item's name with "(Clone)" added.
bool picture_on(EquipmentManager& slot) { return slot.object().image()->enabled; }

TEST_F(ShopTest, ASlotShowsItsPictureTheFrameAfterTheItemIsOwned) {
  // The first number picks the kind of gear: 0 bikes, 1 dumbbells, 2 treadmills, 3 pull-down
  // machines. The second counts cells from 0, so "Cycle-4" is cell 3.
  EquipmentManager& bike = slot(0, 3, "Cycle-4");
  EXPECT_FALSE(picture_on(bike));
  bike.OnClickItem();
  EXPECT_TRUE(ui().EquipmentCanvas->shown()) << "a slot without its picture takes no tap";
  EXPECT_EQ(prefs().get_string("CycleNo"), "Cycle-1");
  prefs().set_string("Cycle-4", "isAvailable");
  frames(1);
  EXPECT_TRUE(picture_on(bike));
  bike.OnClickItem();
  EXPECT_EQ(prefs().get_string("CycleNo"), "Cycle-4");
  EXPECT_TRUE(picture_on(slot(0, 0, "Cycle-1"))) << "the first machine is owned from the start";
}

// Each bike replaces the copy named by "currentPlayer"; the same bike twice is one copy.
TEST_F(ShopTest, EquippingBikesLeavesOneCopyUnderTheBody) {
  // "Cycle-1" is left out because it is owned from the start.
  for (const char* name : {"Cycle-2", "Cycle-3"}) prefs().set_string(name, "isAvailable");
  frames(1);
  // Covers the same bike twice, a step back to the first one, and a return to a bike that was
  // replaced before.
  const std::pair<int, const char*> taps[] = {{1, "Cycle-2"}, {1, "Cycle-2"}, {2, "Cycle-3"}, {0, "Cycle-1"}, {2, "Cycle-3"}};
  for (const auto& [cell, name] : taps) {
    SCOPED_TRACE(name);
    slot(0, cell, name).OnClickItem();
    frames(1);
    int copies = 0;
    for (const char* bike : {"Cycle-1(Clone)", "Cycle-2(Clone)", "Cycle-3(Clone)"}) copies += count_shown(bike);
    EXPECT_EQ(copies, 1);
    // With the total above, this shows both that the old copy went and that the new one came.
    EXPECT_EQ(count_shown(std::string(name) + "(Clone)"), 1);
    EXPECT_EQ(prefs().get_string("CycleNo"), name);
    EXPECT_EQ(prefs().get_string("currentPlayer"), name);
    EXPECT_FALSE(ui().EquipmentCanvas->shown());
    EXPECT_TRUE(ui().UiCanvas->shown());
  }
  EXPECT_EQ(prefs().get_string("abcd"), "") << "equipping is not a purchase";
}

// The treadmill and the pull-down machine: their screen, one copy, the
// handle (and seat) of the machine's number; the markers stay unwritten.
TEST_F(ShopTest, EquippingTreadmillsAndPullDownMachines) {
  for (const char* name : {"RunningCycle3", "RunningCycle5", "PullDownMachine2"}) prefs().set_string(name, "isAvailable");
  frames(1);
  slot(2, 2, "RunningCycle3").OnClickItemRunningCycle();
  // No frame runs between the two taps, so this one has to replace a copy made in the same frame.
  slot(2, 4, "RunningCycle5").OnClickItemRunningCycle();
  frames(1);
  EXPECT_TRUE(ui().CyclePlayerCanvas->shown());
  // Counts cannot be negative, so a sum of 0 means that neither the first treadmill nor the one
  // tapped in between is left.
  EXPECT_EQ(count_shown("RunningCycle3(Clone)") + count_shown("RunningCycle1(Clone)"), 0);
  engine::SceneObject* treadmill = engine().find("CharacterRunningCycle/CycleImage/RunningCycle5(Clone)");
  ASSERT_NE(treadmill, nullptr);
  EXPECT_EQ(treadmill->local_position().y, -643);
  EXPECT_EQ(picture(controller<CycleRunningManager>().CycleHendel), "treadmill_5_handle");
  EXPECT_EQ(prefs().get_string("RunnigCycleNo"), "RunningCycle5");
  slot(3, 1, "PullDownMachine2").OnClickItemPullDownMachine();
  frames(1);
  EXPECT_TRUE(ui().PullDownMachineCanvas->shown());
  // Equipping for another station also closes the screen of the one before.
  EXPECT_FALSE(ui().CyclePlayerCanvas->shown());
  EXPECT_EQ(count_shown("PullDownMachine2(Clone)"), 1);
  EXPECT_EQ(picture(controller<PullDownMachineManager>().PullDownSit), "pulldown_2_seat");
  EXPECT_EQ(prefs().get_string("currentMachinePlayer"), "PullDownMachine2");
  for (const char* key : {"abcde", "abcdef", "currentCycle", "currentMachine"}) EXPECT_EQ(prefs().get_string(key), "") << key;
}

TEST_F(ShopTest, EquippingDumbbellsSwapsBothPictures) {
  prefs().set_string("3", "isAvailable");
  frames(1);
  // Dumbbells are named by a bare number equal to their cell, while bike names run one ahead of
  // theirs.
  slot(1, 3, "3").OnClickItemDumbells();
  frames(1);
  EXPECT_EQ(prefs().get_int("currentdumbells"), 3);
  EXPECT_EQ(picture(ui().Dumbells), "dumbbell_3");
  EXPECT_EQ(picture(ui().Dumbells1), "dumbbell_3");
  EXPECT_TRUE(ui().PlayerCanvas->shown());
  // Unlike a bike, which leads back to the gym's main screen, dumbbells open the screen where they
  // are used.
  EXPECT_FALSE(ui().UiCanvas->shown());
}

}  // namespace
}  // namespace game::testing
