// Power items and the two boost countdowns.
#include "tests/game/shop/shop_fixture.h"

#include <cmath>
#include <limits>

#include "game/state/boost_timers.h"

namespace game::testing {
namespace {

float& power_timer(engine::Engine& e) { return e.context().get<BoostTimers>().power; }

TEST_F(ShopTest, ASecondPowerWhileOneRunsShowsOneNoticeAndStaysOwned) {
  for (const char* name : {"Power1", "Power2"}) prefs().set_string(name, "isAvailable");
  frames(1);
  slot(4, 0, "Power1").OnClickItemPower();
  frames(1);
  ASSERT_TRUE(ui().TimeCanvas->shown());
  EquipmentManager& second = slot(4, 1, "Power2");
  second.OnClickItemPower();
  second.OnClickItemPower();
  frames(1);
  EXPECT_EQ(count_shown("NotPower(Clone)"), 1);
  EXPECT_EQ(prefs().get_string("Power2"), "isAvailable");
  EXPECT_EQ(prefs().get_string("lastpower"), "Power1");
  EXPECT_EQ(count_shown("Power1(Clone)"), 1);
  EXPECT_EQ(count_shown("Power2(Clone)"), 0);
  frames(61);
  EXPECT_EQ(count_shown("NotPower(Clone)"), 0) << "the notice lasts a second";
  // A spent power's slot goes dark and takes no tap until bought again.
  EXPECT_EQ(prefs().get_string("Power1"), "NotAvailable");
  ui().OffEquipment();
  power_timer(engine()) = 0.001f;  // the last frame of the run
  frames(2);
  ASSERT_FALSE(ui().TimeCanvas->shown());
  EquipmentManager& spent = slot(4, 0, "Power1");
  EXPECT_FALSE(spent.object().image()->enabled);
  spent.OnClickItemPower();
  EXPECT_FALSE(ui().TimeCanvas->shown());
  // After it ends another power starts with its own copy only.
  slot(4, 1, "Power2").OnClickItemPower();
  frames(1);
  EXPECT_EQ(count_shown("Power2(Clone)"), 1);
  EXPECT_EQ(count_shown("Power1(Clone)"), 0);
  EXPECT_NEAR(power_timer(engine()), 30 - 1.0f / 60, 1e-4);
}

TEST_F(ShopTest, TheCountdownLabelRoundsHalfToEven) {
  prefs().set_string("Power4", "isAvailable");
  frames(1);
  slot(4, 3, "Power4").OnClickItemPower();
  frames(1);
  const std::pair<float, const char*> cases[] = {{29.5f, "30"}, {2.5f, "2"}, {1.5f, "2"}, {0.4f, "0"}};
  for (const auto& [left, label] : cases) {
    SCOPED_TRACE(left);
    power_timer(engine()) = left + 1.0f / 60;
    frames(1);
    EXPECT_EQ(text(engine().find("TimeCanvas/Text")), label);
  }
}

// A "Timer" without a known power item is a damaged save: not resumed, so no
// station is left under an empty time screen that fills nothing.
TEST_F(ShopTest, OnlyAKnownPowerItemIsResumed) {
  const std::pair<const char*, bool> cases[] = {{"Power3", true}, {"", false}, {"Power9", false}, {"Cycle-2", false}};
  for (const auto& [last, resumed] : cases) {
    SCOPED_TRACE(last);
    prefs().set_float("Timer", 12.3f);
    prefs().set_string("lastpower", last);
    engine().load_scene(1);
    frames(2);  // the load, then one frame of the gym
    EXPECT_EQ(ui().TimeCanvas->shown(), resumed);
    if (resumed) {
      EXPECT_NEAR(prefs().get_float("Timer"), 12.3f - 1.0f / 60, 1e-4);
      EXPECT_EQ(count_shown(std::string(last) + "(Clone)"), 1);
    } else {
      EXPECT_EQ(prefs().get_float("Timer"), 0.0f);
    }
  }
}

TEST_F(ShopTest, TheDoubleMoneyCountRunsUnderEveryScreenAndLeavesABrokenValueAlone) {
  float& timer = engine().context().get<BoostTimers>().double_money;
  timer = 10;
  ui().UiOnStore();
  frames(60);
  EXPECT_NEAR(prefs().get_float("TimerDouble"), 9, 1e-3);
  prefs().set_float("TimerDouble", 5);
  timer = std::numeric_limits<float>::quiet_NaN();
  frames(1);
  EXPECT_EQ(prefs().get_float("TimerDouble"), 5.0f);
}

}  // namespace
}  // namespace game::testing
