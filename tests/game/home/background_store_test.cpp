// The background store's items and the backdrops they choose: one tap
// binding per item however often it refreshes, an item flagged both ways or
// neither way left alone, the video unlock paid to the right background
// after the home scene was loaded again, and every station's backdrop.
#include "game/ads/reward_dispatch.h"
#include "game/gym/ui_manager.h"
#include "game/home/bg_store_manager.h"
#include "game/state/reward_flags.h"
#include "tests/game/home/home_fixture.h"

namespace game::testing {
namespace {

// Works the background store in the running home scene. SetUp runs one frame and then opens the
// store, because item() finds objects by path and throws for one that is not shown. The tests tap
// items or call onSelect() on them, then compare money, the chosen item, the reward flag and the
// backdrop pictures. marks() copies which of an item's first four children are active, so that its
// look can be compared before and after a step.
class BackgroundStoreTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    frames(1);
    home().OnStore();
  }
  engine::SceneObject& item(int index) { return object("storeCanvas/SafeArea/AllBg/" + std::to_string(index)); }
  bgStoreManager& store_item(int index) { return *item(index).behaviour<bgStoreManager>(); }
  std::vector<bool> marks(int index) {
    std::vector<bool> shown_children;
    for (std::size_t k = 0; k < 4; ++k) shown_children.push_back(item(index).child(k)->active_self());
    return shown_children;
  }
};

TEST_F(BackgroundStoreTest, AnItemBindsItsTapOnceHoweverOftenItRefreshes) {
  // CheckSelf() and reopening the store each refresh the items. A second handler left by either
  // would make one tap run the selection twice.
  for (int round = 0; round < 3; ++round) {
    store_item(2).CheckSelf();
    home().backStore();
    home().OnStore();
  }
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(item(index).button()->handlers().size(), 1u);
  }
  prefs().set_float("Money", 2500);
  // The first tap buys, 2500 - 1000 = 1500. The second finds the item owned and must not charge
  // again, which would leave 500.
  item(2).button()->click();
  item(2).button()->click();
  EXPECT_FLOAT_EQ(prefs().get_float("Money"), 1500) << "bought once, then selected";
  EXPECT_EQ(prefs().get_int("currentItem"), 2);
}

TEST_F(BackgroundStoreTest, ALockedItemFlaggedBothWaysOrNeitherDoesNothing) {
  // The last test buys this same item with 1000, so a balance that stays at 5000 is not for want
  // of money.
  prefs().set_float("Money", 5000);
  const std::pair<bool, bool> flags[] = {{true, true}, {false, false}};
  for (auto [dollars, video] : flags) {
    SCOPED_TRACE(std::to_string(dollars) + std::to_string(video));
    // Taken before the flags change, so it holds the look of the item as it was set up.
    const std::vector<bool> before = marks(3);
    store_item(3).isDollarBased = dollars;
    store_item(3).isAdBased = video;
    store_item(3).onSelect();
    store_item(3).CheckSelf();
    EXPECT_EQ(prefs().get_string("bGround3"), "");
    EXPECT_FLOAT_EQ(prefs().get_float("Money"), 5000);
    EXPECT_FALSE(engine().context().get<RewardFlags>().Isbgvideo);
    EXPECT_EQ(marks(3), before) << "its marks stay as they were";
  }
}

TEST_F(BackgroundStoreTest, AVideoRewardArrivingAfterTheSceneReloadedUnlocksTheRightBackground) {
  RewardFlags& flags = engine().context().get<RewardFlags>();
  store_item(5).onSelect();
  ASSERT_TRUE(flags.Isbgvideo);
  home().OnPlay();
  frames(2);
  dispatch_reward(engine(), flags);  // in the gym: no home controller to pay it yet
  EXPECT_TRUE(flags.Isbgvideo);
  engine().load_scene(0);
  frames(2);
  // The scene in which item 5 was chosen is gone by now, so the reward has to find its item
  // without it.
  dispatch_reward(engine(), flags);
  EXPECT_FALSE(flags.Isbgvideo);
  EXPECT_EQ(prefs().get_string("bGround5"), "isOpenedAlready");
  EXPECT_EQ(prefs().get_int("currentItem"), 5);
  EXPECT_EQ(home().Bg->image()->picture, "bg_5");
  home().OnStore();
  EXPECT_EQ(marks(5), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BackgroundStoreTest, TheChosenBackgroundIsTheBackdropOfHomeAndEveryStation) {
  prefs().set_float("Money", 1000);
  store_item(3).onSelect();
  ASSERT_EQ(prefs().get_int("currentItem"), 3);
  EXPECT_EQ(home().Bg->image()->picture, "bg_3");
  home().OnPlay();
  frames(2);
  UiManager& ui = controller<UiManager>();
  EXPECT_EQ(ui.BgUi->image()->picture, "bg_3");
  // Each backdrop is paired with the method that opens its station, since object() throws while
  // the station is hidden.
  const std::pair<const char*, void (UiManager::*)()> stations[] = {
      {"DumbbellCanvas/BgPlayer", &UiManager::UiOnPlayerCharacter},
      {"WalkingTreadmillCanvas/BgCyclePlayer", &UiManager::UiOnCycleCharacter},
      {"PullDownCanvas/BgPullDownPlayer", &UiManager::ONPull}};
  for (auto [backdrop, open] : stations) {
    SCOPED_TRACE(backdrop);
    (ui.*open)();
    frames(1);
    EXPECT_EQ(object(backdrop).image()->picture, "bg_3");
    ui.OnGamingBack();
    frames(1);
  }
}

}  // namespace
}  // namespace game::testing
