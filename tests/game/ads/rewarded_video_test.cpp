// The rewarded video: one controller per scene behind one SDK object, the
// request it makes, the reward dispatch over the five flags, and the store
// pop-up's payout, which is never lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/ads_simulation.h"
#include "engine/ads/simulated_ads.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/admob_controller.h"
#include "game/ads/coin_manager.h"
#include "game/ads/reward_dispatch.h"
#include "game/gym/ui_manager.h"
#include "game/home/home_manager.h"
#include "game/state/boost_timers.h"
#include "game/shop/self_manager.h"
#include "game/shop/store_manager.h"
#include "game/state/reward_flags.h"
#include "game/state/reward_offers.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

using engine::AdNetworkMode;

class RewardedVideoTest : public game::testing::AdsTest {
 protected:
  RewardedVideoTest() : AdsTest("rewarded") {}

  void SetUp() override {
    AdsTest::SetUp();
    settings_.ads.rewarded_unit_id = "unit/rewarded";
    settings_.ads.rewarded_test_device = "0123456789ABCDEF0123456789ABCDEF";
    make_network(AdNetworkMode::fill);
    launch();
  }
  void make_network(AdNetworkMode mode) { AdsTest::make_network(mode, /*auto_viewer=*/true); }
  void launch() {
    start_session();
    frames(60);  // a video loads
  }
  game::RewardFlags& flags() { return engine().context().get<game::RewardFlags>(); }
  game::UiManager& ui() { return *engine().find_behaviour<game::UiManager>(); }
  void to_scene(int index) {
    engine().load_scene(index);
    frames(60);
  }
  // In the gym's store with too little money for a 500 bike: the not-enough pop-up.
  game::CoinManager& not_enough_popup() {
    to_scene(1);
    ui().OnCycleCharacter();
    ui().UiOnStore();
    frames(1);
    engine().find("StoreCanvas/SafeArea/Scrollsnap/Container/Items/Page0/Cycle-2")->behaviour<game::SelfManager>()->OnClickCycle();
    ui().dumblles2->behaviour<game::StoreManager>()->GetCycle();
    frames(1);
    return *ui().NoCoin->behaviour<game::CoinManager>();
  }
  // The video the offer asked for runs to its reward and closes, and a payout has time to drip.
  void watch() { frames(9 * 60); }
};

TEST_F(RewardedVideoTest, TheRequestNamesTheGameItsTestDevicesAndTheRewardedUnit) {
  const engine::AdLoadRecord* rewarded = nullptr;
  for (const auto& record : ads_->load_records())
    if (record.kind == "rewarded_video") rewarded = &record;
  ASSERT_NE(rewarded, nullptr);
  EXPECT_EQ(rewarded->unit_id, "unit/rewarded");
  EXPECT_EQ(rewarded->request.test_devices,
            (std::vector<std::string>{engine::kSimulatorTestDevice, "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_EQ(rewarded->request.keywords, std::vector<std::string>{"game"});
  EXPECT_EQ(rewarded->request.child_directed, std::optional<bool>(false));
  ASSERT_NE(rewarded->request.extra("color_bg"), nullptr);
  EXPECT_EQ(*rewarded->request.extra("color_bg"), "9B30FF");
}

// Every scene brings its own controller; the one of the scene left must let
// go of the SDK's object, or its handlers would run on a freed controller.
TEST_F(RewardedVideoTest, AfterManyVisitsOneControllerListensAndOneRewardPaysOnce) {
  for (int visit = 0; visit < 3; ++visit) {
    to_scene(1);
    to_scene(0);
  }
  to_scene(1);
  engine::RewardedVideoAd& video = ads_->rewarded_video();
  for (std::size_t subscribed : {video.on_loaded.size(), video.on_failed_to_load.size(), video.on_opened.size(),
                                 video.on_started.size(), video.on_rewarded.size(), video.on_closed.size(),
                                 video.on_left_application.size()})
    EXPECT_EQ(subscribed, 1u);
  game::CoinManager& popup = not_enough_popup();
  const float before = prefs().get_float("Money");
  popup.OnStoreAdBtn();
  watch();
  EXPECT_EQ(prefs().get_float("Money"), before + 100);
  EXPECT_FALSE(flags().isvideoshow);
}

TEST_F(RewardedVideoTest, AFailedLoadLowersEveryFlag) {
  session_.reset();
  make_network(AdNetworkMode::fail);
  launch();
  to_scene(1);  // every request fails: nothing is loaded
  for (const game::DispatchStep& step : game::kRewardDispatch) flags().*step.flag = true;
  game::AdmobController::instance(engine())->ShowRewardBasedVideo();
  frames(60);
  for (const game::DispatchStep& step : game::kRewardDispatch) EXPECT_FALSE(flags().*step.flag) << step.owner;
}

// A flag raised in another scene waits: the gym has no CoinManager to pay a
// store reward, so that flag stays raised while double money, whose owner is
// here, is paid.
TEST_F(RewardedVideoTest, AFlagWhoseOwnerIsNotInTheSceneStaysRaisedAndTheRestPay) {
  to_scene(1);
  flags().isvideoshow = true;
  flags().ismin = true;
  game::dispatch_reward(engine(), flags());
  EXPECT_TRUE(flags().isvideoshow);
  EXPECT_FALSE(flags().iscomplete) << "no dollar reward was paid";
  EXPECT_FALSE(flags().ismin);
  EXPECT_EQ(engine().context().get<game::BoostTimers>().double_money, 60.0f);
}

// The store pop-up destroyed this frame is still registered until the frame
// ends; it must not take the reward (its payout would die with it): the
// flag waits, the money stays.
TEST_F(RewardedVideoTest, APopUpDestroyedThisFrameTakesNoReward) {
  not_enough_popup();
  const float before = prefs().get_float("Money");
  flags().isvideoshow = true;
  engine().destroy(ui().NoCoin.get());
  game::dispatch_reward(engine(), flags());
  EXPECT_TRUE(flags().isvideoshow);
  EXPECT_FALSE(flags().iscomplete);
  frames(200);
  EXPECT_EQ(prefs().get_float("Money"), before);
}

// What an offer registered pays for as long as its registration lives; a
// controller on a shown object is preferred to one on a hidden object,
// whichever registered first.
TEST_F(RewardedVideoTest, ARegistrationPaysUntilItGoesAndAShownControllerPaysFirst) {
  to_scene(0);  // the home scene: nothing here offers double money
  engine::Behaviour& shown = *engine().find_behaviour<game::HomeManager>();
  engine::Behaviour* hidden = engine().find_behaviour_named("bgStoreManager");  // on the closed store
  ASSERT_NE(hidden, nullptr);
  ASSERT_FALSE(hidden->shown());
  std::vector<std::string> paid;
  auto pay = [&](const char* who) {
    return [&paid, who, this] {
      paid.push_back(who);
      flags().ismin = false;
    };
  };
  {
    const auto first = game::offer_reward(engine(), game::Reward::double_money, *hidden, pay("hidden"));
    flags().ismin = true;
    game::dispatch_reward(engine(), flags());
    EXPECT_EQ(paid, (std::vector<std::string>{"hidden"})) << "hidden, but the only one";
    const auto second = game::offer_reward(engine(), game::Reward::double_money, shown, pay("shown"));
    flags().ismin = true;
    game::dispatch_reward(engine(), flags());
    EXPECT_EQ(paid, (std::vector<std::string>{"hidden", "shown"}));
  }
  flags().ismin = true;
  game::dispatch_reward(engine(), flags());
  EXPECT_EQ(paid.size(), 2u) << "both withdrawn";
  EXPECT_TRUE(flags().ismin) << "kept for a later reward";
}

// A show with nothing loaded leaves the offer's flag raised; the next reward,
// from any offer, pays it too. A video closed before its reward pays nothing.
TEST_F(RewardedVideoTest, AStaleFlagPaysWithTheNextRewardAndAClosedVideoPaysNothing) {
  game::CoinManager& popup = not_enough_popup();
  const float before = prefs().get_float("Money");
  ads_->set_network_mode(AdNetworkMode::close);
  popup.OnStoreAdBtn();
  watch();
  EXPECT_EQ(prefs().get_float("Money"), before);
  EXPECT_TRUE(flags().isvideoshow) << "closing early lowers nothing";
  EXPECT_EQ(popup.NoScore, 100);
  ads_->set_network_mode(AdNetworkMode::fill);
  frames(60);
  ui().OffStore();
  frames(1);
  ui().OnTimeAdBtn();
  watch();
  EXPECT_GT(engine().context().get<game::BoostTimers>().double_money, 50.0f) << "double money was paid";
  EXPECT_TRUE(flags().isvideoshow) << "the store pop-up is gone: its reward waits";
}

// All five tests run on every reward: two raised flags both pay, once each,
// and the dollars raise the reward-complete flag that the pop-up's frame lowers.
TEST_F(RewardedVideoTest, TwoRaisedFlagsBothPayFromOneVideo) {
  game::CoinManager& popup = not_enough_popup();
  const float before = prefs().get_float("Money");
  flags().ismin = true;
  popup.OnStoreAdBtn();
  for (int i = 0; i < 9 * 60 && !flags().iscomplete && flags().isvideoshow; ++i) frames(1);
  EXPECT_FALSE(flags().isvideoshow);
  EXPECT_FALSE(flags().ismin);
  EXPECT_TRUE(flags().iscomplete) << "raised by the dispatch, until the pop-up's next frame";
  frames(1);
  EXPECT_FALSE(flags().iscomplete);
  watch();
  EXPECT_EQ(prefs().get_float("Money"), before + 100);
  EXPECT_GT(engine().context().get<game::BoostTimers>().double_money, 50.0f);
}

TEST_F(RewardedVideoTest, TheDoubleMoneyOfferAsksNothingWhileDoubleMoneyRuns) {
  to_scene(1);
  ui().OnCycleCharacter();
  engine().context().get<game::BoostTimers>().double_money = 30;
  frames(2);
  const std::size_t loads = ads_->load_records().size();
  ui().OnTimeAdBtn();
  frames(30);
  EXPECT_FALSE(flags().ismin);
  EXPECT_EQ(ads_->load_records().size(), loads);
  EXPECT_FALSE(ads_->video_overlay().visible);
}

// However the payout is cut short, the dollars not yet dripped are paid at once.
TEST_F(RewardedVideoTest, ACutShortPayoutPaysTheRestAtOnce) {
  enum class Cut { store_closed, scene_left, game_quit };
  struct Case {
    const char* how;
    Cut cut;
  };
  const Case cases[] = {{"the store closed", Cut::store_closed}, {"the scene left", Cut::scene_left},
                        {"the game quit", Cut::game_quit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    prefs().set_float("Money", 10);
    game::CoinManager& popup = not_enough_popup();
    popup.OnStoreAdBtn();
    // Past the video's end and a few drips into the payout.
    for (int i = 0; i < 20 * 60 && !(popup.NoScore < 95); ++i) frames(1);
    ASSERT_LT(popup.NoScore, 95);
    ASSERT_GT(popup.NoScore, 0);
    switch (c.cut) {
      case Cut::store_closed: ui().OffStore(); break;
      case Cut::scene_left: ui().OnBack(); break;
      case Cut::game_quit:
        session_.reset();
        launch();
        break;
    }
    frames(5);
    EXPECT_EQ(prefs().get_float("Money"), 110.0f);
    to_scene(0);
  }
}

}  // namespace
