/*
 * Runs the colour items' own handlers in the gym scene, then compares each image's tint with the
 * palette entry at the chosen item's index, for shirts and then for shorts.
 */
#include "tests/game/stations/gym_fixture.h"

#include "game/home/bg_selected.h"

namespace game::testing {
namespace {

// Choosing a colour tints every outfit image of its kind at once, and only those.
TEST_F(GymTest, AChosenColourTintsEveryImageOfItsKind) {
  UiManager& u = ui();
  // Item 3 is used below, so fewer than four entries must end the test here, before an
  // out-of-range index.
  ASSERT_GE(u.TshirtColor.size(), 4u);
  ASSERT_GE(u.TshirtColorObj.size(), 4u);
  const engine::Color shorts_before = u.ShortLeft->image()->tint;
  u.UiOnStatus();
  u.OnTShirtColorBtn();
  u.TshirtColorObj[3]->behaviour<BgSelected>()->ColorSetTShirt();
  for (const auto* shirt : {&u.TShirt, &u.TShirtUp, &u.TShirtCyclePlayer, &u.TshirtPullDownPlayer}) {
    ASSERT_TRUE(*shirt);
    EXPECT_EQ((*shirt)->image()->tint, u.TshirtColor[3]) << (*shirt)->path();
  }
  EXPECT_EQ(u.ShortLeft->image()->tint, shorts_before);
  EXPECT_EQ(prefs().get_int("currentColor"), 3);
  // A total of 1 rules out a second mark left on; the last check ties that mark to item 3.
  int marks = 0;
  for (const auto& item : u.TshirtColorObj) marks += item->child(1)->active_self() ? 1 : 0;
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(u.TshirtColorObj[3]->child(1)->active_self());
}

TEST_F(GymTest, EveryShortsImageTakesTheShortsColour) {
  UiManager& u = ui();
  ASSERT_GE(u.ShortColorObj.size(), 3u);
  // No screen is opened first, so the handler has to work while the selection screen is up.
  u.ShortColorObj[2]->behaviour<BgSelected>()->ColorSetShort();
  for (const auto* image : {&u.ShortLeft, &u.ShortRight, &u.ShortRightUp, &u.ShortLeftUp, &u.ShortCyclePlayerLeft,
                            &u.ShortCyclePlayerRight, &u.ShortPullDownPlayerLeft, &u.ShortPullDownPlayerRight}) {
    ASSERT_TRUE(*image);
    EXPECT_EQ((*image)->image()->tint, u.ShortColor[2]) << (*image)->path();
  }
}

}  // namespace
}  // namespace game::testing
