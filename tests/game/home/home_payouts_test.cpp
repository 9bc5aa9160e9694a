// The home scene's dollar rewards reached through the reward dispatch: each
// pays exactly 100, one dollar a step, and a payout cut short pays the rest
// at once, so an earned reward is never lost.
#include <functional>

#include "game/ads/reward_dispatch.h"
#include "game/state/reward_flags.h"
#include "tests/game/home/home_fixture.h"

namespace game::testing {
namespace {

// Follows the two dollar rewards from the offer to the last dollar. Each earn method opens the
// screen of its offer, raises the flag of a finished video by hand and calls the dispatch, which
// starts the payout. Later frames add one dollar each to "Money". The tests let the payout run out
// or cut it short, and in both cases expect exactly 100 in total.
class HomePayoutsTest : public HomeTest {
 protected:
  RewardFlags& flags() { return engine().context().get<RewardFlags>(); }
  float money() { return prefs().get_float("Money"); }

 public:  // named in the tests' tables of offers
  // The free reward pop-up open, then its video rewarded.
  void earn_free_reward() {
    // Without the marker this frame would count as a first run and start the timer with no pop-up.
    prefs().set_string("Rewardabcd", "abcdg");
    prefs().delete_key("MARLO_NEXT_DAILY_REWARD_TIME");  // due now
    frames(1);
    // A failed assertion leaves only this method, so the calling test would go on with no reward
    // raised.
    ASSERT_TRUE(shown("HomeCanvas/FreeRewardPopUp"));
    flags().isHomeReward = true;
    dispatch_reward(engine(), flags());
  }
  // The background store open, then the dollars video rewarded.
  void earn_dollars() {
    frames(1);
    home().OnStore();
    flags().isgetdollarad = true;
    dispatch_reward(engine(), flags());
  }
};

TEST_F(HomePayoutsTest, EachRewardPaysOneDollarAFrameUpToExactly100) {
  const std::pair<const char*, void (HomePayoutsTest::*)()> offers[] = {
      {"free reward", &HomePayoutsTest::earn_free_reward}, {"dollars offer", &HomePayoutsTest::earn_dollars}};
  for (auto [name, earn] : offers) {
    SCOPED_TRACE(name);
    relaunch();
    // The half dollar shows that the payout adds to the balance and neither rounds nor replaces
    // it.
    prefs().set_float("Money", 7.5f);
    (this->*earn)();
    EXPECT_TRUE(flags().iscomplete) << "the coin sound's flag";
    frames(1);
    EXPECT_FALSE(flags().iscomplete) << "the home frame played the coin sound and lowered it";
    EXPECT_FALSE(flags().isHomeReward || flags().isgetdollarad);
    EXPECT_FLOAT_EQ(money(), 8.5f);
    // 1 + 49 = 50 frames have paid 50 dollars, 7.5 + 50 = 57.5.
    frames(49);
    EXPECT_FLOAT_EQ(money(), 57.5f);
    frames(50);
    EXPECT_FLOAT_EQ(money(), 107.5f);
    // Another hundred frames show that the payout has ended at 100.
    frames(100);
    EXPECT_FLOAT_EQ(money(), 107.5f);
  }
}

TEST_F(HomePayoutsTest, APayoutCutShortPaysTheRestAtOnce) {
  const std::pair<const char*, std::function<void()>> cuts[] = {
      {"the scene left", [this] {
         home().OnPlay();
         frames(1);
         EXPECT_EQ(engine().scene_index(), 1);
       }},
      {"the game quit", [this] { relaunch(); }},
  };
  const std::pair<const char*, void (HomePayoutsTest::*)()> offers[] = {
      {"free reward", &HomePayoutsTest::earn_free_reward}, {"dollars offer", &HomePayoutsTest::earn_dollars}};
  for (auto [offer, earn] : offers)
    for (const auto& [cut, run] : cuts) {
      SCOPED_TRACE(std::string(offer) + ", " + cut);
      relaunch();
      prefs().set_float("Money", 0);
      (this->*earn)();
      frames(30);
      ASSERT_FLOAT_EQ(money(), 30.0f);
      // 30 dollars are paid, so the cut has to bring the other 70 in one go.
      run();
      // prefs() belongs to the new session after a relaunch, so there this reads what was loaded
      // from the folder.
      EXPECT_FLOAT_EQ(money(), 100.0f);
      EXPECT_FLOAT_EQ(saved_money(), 100.0f) << "and it is saved";
    }
}

TEST_F(HomePayoutsTest, ThePopUpHiddenMidPayoutPaysTheRest) {
  earn_free_reward();
  frames(10);
  engine().find("HomeCanvas/FreeRewardPopUp")->set_active(false);
  frames(1);
  EXPECT_FLOAT_EQ(money(), 100.0f);
  // Catches a payout that went on frame by frame after the rest had been paid at once.
  frames(100);
  EXPECT_FLOAT_EQ(money(), 100.0f);
}

TEST_F(HomePayoutsTest, TheDollarsPayoutGoesOnWhenTheStoreLabelIsGone) {
  earn_dollars();
  frames(10);
  // Ten dollars are in. The other 90 fit into the hundred frames below only if the payout runs on
  // without the label.
  engine().destroy(&object("storeCanvas/SafeArea/Coin"));
  frames(100);
  EXPECT_FLOAT_EQ(money(), 100.0f);
  EXPECT_TRUE(shown("storeCanvas"));
}

TEST_F(HomePayoutsTest, TheFreeRewardPopUpClosesOneSecondAfterItsPayoutAndIsReadyAgain) {
  earn_free_reward();
  frames(100);
  ASSERT_EQ(home().free_reward().RewardScore, 0);
  frames(59);
  EXPECT_TRUE(shown("HomeCanvas/FreeRewardPopUp"));
  frames(2);
  EXPECT_FALSE(shown("HomeCanvas/FreeRewardPopUp"));
  EXPECT_EQ(home().free_reward().RewardScore, 100);
  EXPECT_FLOAT_EQ(money(), 100.0f);
}

// A second free reward dispatched while the first still pays (mid-count, or
// counted out and the pop-up not yet closed) joins the payout: $200 in all,
// paid one dollar a frame, and the pop-up closes once, after the last dollar.
TEST_F(HomePayoutsTest, ASecondFreeRewardDuringThePayoutJoinsIt) {
  const std::pair<const char*, int> arrivals[] = {{"mid-count", 40}, {"counted out, not closed", 130}};
  for (auto [name, after] : arrivals) {
    SCOPED_TRACE(name);
    relaunch();
    prefs().set_float("Money", 0);
    earn_free_reward();
    frames(after);
    flags().isHomeReward = true;
    dispatch_reward(engine(), flags());
    frames(400);
    EXPECT_FLOAT_EQ(money(), 200.0f);
    EXPECT_EQ(home().free_reward().RewardScore, 100) << "ready again after closing";
    EXPECT_FALSE(shown("HomeCanvas/FreeRewardPopUp"));
  }
  // Closed 1 s after the joined count ends, not 1 s after the first 100.
  relaunch();
  prefs().set_float("Money", 0);
  earn_free_reward();
  frames(50);
  flags().isHomeReward = true;
  dispatch_reward(engine(), flags());
  frames(150);
  EXPECT_TRUE(shown("HomeCanvas/FreeRewardPopUp"));
  EXPECT_FLOAT_EQ(money(), 200.0f);
  frames(70);
  EXPECT_FALSE(shown("HomeCanvas/FreeRewardPopUp"));
}

TEST_F(HomePayoutsTest, OfflineTheFreeRewardShowsOneNoticeAtATimeAndRaisesNoFlag) {
  prefs().set_string("Rewardabcd", "abcdg");
  frames(1);
  engine().platform().internet_reachable = false;
  auto notices = [this] {
    int n = 0;
    engine().for_each_shown([&](engine::SceneObject& o) { n += o.name() == "NoInternet(Clone)" ? 1 : 0; });
    return n;
  };
  home().OnRewardAdBtn();
  // Short enough that the first notice is still up when the second tap comes.
  frames(20);
  home().OnRewardAdBtn();
  frames(1);
  EXPECT_EQ(notices(), 1);
  EXPECT_FALSE(flags().isHomeReward);
  const engine::SceneObject& text = *object("HomeCanvas/FreeRewardPopUp/NoInternet(Clone)").child(0);
  EXPECT_EQ(text.label()->color, (engine::Color{1, 1, 1, 1}));
  // By now 20 + 1 + 45 = 66 frames have passed since the first tap, and the notice is gone, which
  // leaves the third tap free to show a new one.
  frames(45);
  EXPECT_EQ(notices(), 0);
  home().OnRewardAdBtn();
  frames(1);
  EXPECT_EQ(notices(), 1);
}

}  // namespace
}  // namespace game::testing
