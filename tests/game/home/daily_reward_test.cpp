// The daily reward timer in the real home scene: the first-run start, one
// pop-up per due period when the home screen is free, the stored time saved
// at once, and a stored time the clock cannot explain brought back in range.
#include <chrono>
#include <cstdlib>

#include "game/home/daily_reward_controller.h"
#include "game/home/next_reward_time.h"
#include "tests/game/home/home_fixture.h"

namespace game::testing {
namespace {

// Runs the daily reward in the home scene against a clock that the tests move. The outcome is read
// from the pop-up, the controller's count and the stored time, which is encoded text that has to
// be decoded to ticks before it is compared. A marker preference tells a first launch, which only
// starts the timer, from later ones, where a missing or past time opens the pop-up. Declining
// closes the pop-up and puts the next time one interval of 7200 seconds ahead.
constexpr const char* kTimeKey = "MARLO_NEXT_DAILY_REWARD_TIME";
constexpr const char* kPopup = "HomeCanvas/FreeRewardPopUp";
constexpr std::int64_t kInterval = 7200 * reward_time::kTicksPerSecond;

class DailyRewardTest : public HomeTest {
 protected:
  std::int64_t now() { return reward_time::ticks_of(engine().clock().now()); }
  // Text that does not decode gives -1, which is nowhere near the present, so a near check fails
  // on it.
  std::int64_t stored() { return reward_time::decode(prefs().get_string(kTimeKey)).value_or(-1); }
  bool popup_open() { return controller<DailyRewardController>().RewardPopup->active_self(); }
  void past_first_run() { prefs().set_string("Rewardabcd", "abcdg"); }
  // The margin is under two seconds, smaller than the smallest clock move in these tests, 5
  // seconds, so it cannot hide a wrong interval.
  static void expect_near(std::int64_t actual, std::int64_t expected) {
    EXPECT_LT(std::llabs(actual - expected), 2 * reward_time::kTicksPerSecond) << actual << " vs " << expected;
  }
};

TEST_F(DailyRewardTest, TheFirstDueFrameStartsTheTimerWithoutAPopUp) {
  frames(1);
  EXPECT_EQ(prefs().get_string("Rewardabcd"), "abcdg");
  EXPECT_FALSE(popup_open());
  expect_near(stored(), now() + kInterval);
  // Five seconds short of the due time; the 10 added below make it 7205, five seconds past.
  move_clock(7200 - 5);
  frames(1);
  EXPECT_FALSE(popup_open());
  move_clock(10);
  frames(1);
  EXPECT_TRUE(popup_open());
  EXPECT_EQ(controller<DailyRewardController>().i, 1);
  frames(30);
  EXPECT_EQ(controller<DailyRewardController>().i, 31) << "it keeps counting while the pop-up waits";
}

TEST_F(DailyRewardTest, EveryWriteOfTheTimeReachesTheDiskAtTheEndOfItsFrame) {
  past_first_run();
  frames(1);  // the first commit: seeding and the marker
  ASSERT_TRUE(popup_open());
  home().NoThanksBtn();
  frames(1);  // well inside the commit interval, yet saved
  EXPECT_EQ(saved_text(kTimeKey), prefs().get_string(kTimeKey));
  // Equal texts alone would also pass if the decline had stored nothing, so the saved value itself
  // is checked.
  expect_near(*reward_time::decode(saved_text(kTimeKey)), now() + kInterval);
}

TEST_F(DailyRewardTest, NoPopUpWhileAnotherHomeScreenCoversTheHomeScreen) {
  past_first_run();
  using Open = void (HomeManager::*)();
  const std::pair<Open, Open> screens[] = {{&HomeManager::OnSetting, &HomeManager::BackSetting},
                                           {&HomeManager::OnStore, &HomeManager::backStore},
                                           {&HomeManager::opnWorkout, &HomeManager::backWorkout}};
  for (auto [open, close] : screens) {
    (home().*open)();
    frames(3);
    EXPECT_FALSE(popup_open());
    // Zero in the later rounds too: the count of the pop-up before does not carry over.
    EXPECT_EQ(controller<DailyRewardController>().i, 0);
    (home().*close)();
    frames(1);
    EXPECT_TRUE(popup_open()) << "on the first frame the home screen is free";
    home().NoThanksBtn();
    // One second more than the interval, so the reward is due again before the next screen opens.
    move_clock(7201);
  }
}

TEST_F(DailyRewardTest, DecliningBringsItBackOneIntervalLaterAcrossARelaunch) {
  past_first_run();
  frames(1);
  ASSERT_TRUE(popup_open());
  home().NoThanksBtn();
  EXPECT_FALSE(popup_open());
  frames(2);
  relaunch();
  frames(1);
  EXPECT_FALSE(popup_open());
  // The fixture hands the moved clock to the new session, so the waiting time counts on while the
  // game is closed.
  move_clock(7195);
  relaunch();
  frames(1);
  EXPECT_FALSE(popup_open());
  move_clock(10);
  frames(1);
  EXPECT_TRUE(popup_open());
}

TEST_F(DailyRewardTest, AStoredTimeTheClockCannotExplainIsBroughtBack) {
  const struct Case {
    const char* what;
    std::int64_t from_now;  // ticks from now, or...
    const char* text;       // ...this text when given
    bool due_at_once;
    bool rewritten;
  } cases[] = {
      {"unreadable", 0, "tomorrow", true, true},
      {"another kind of time", 0, "638000000000000000", true, true},
      {"a day ahead: the clock was set back", 24 * 3600 * reward_time::kTicksPerSecond, nullptr, false, true},
      {"years ahead", 3000LL * 24 * 3600 * reward_time::kTicksPerSecond, nullptr, false, true},
      {"within one interval", kInterval - 600 * reward_time::kTicksPerSecond, nullptr, false, false},
      {"a day ago", -24 * 3600 * reward_time::kTicksPerSecond, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new session starts each case with the pop-up closed, and now() below is read from that
    // session's clock.
    relaunch();
    past_first_run();
    const std::string text = c.text != nullptr ? c.text : reward_time::encode(now() + c.from_now);
    prefs().set_string(kTimeKey, text);
    frames(1);
    EXPECT_EQ(popup_open(), c.due_at_once);
    // A time that is only past is due but stays as stored, while unreadable or too distant ones
    // are replaced.
    EXPECT_EQ(prefs().get_string(kTimeKey) != text, c.rewritten);
    ASSERT_TRUE(reward_time::decode(prefs().get_string(kTimeKey))) << "what is stored is always readable";
    EXPECT_LE(stored() - now(), kInterval);
    if (!c.due_at_once) {
      move_clock(7201);
      frames(1);
      EXPECT_TRUE(popup_open()) << "never more than one interval away";
    }
    // Closes the pop-up and stores a fresh time, whichever way the case went.
    home().NoThanksBtn();
    frames(1);
  }
}

TEST_F(DailyRewardTest, TheClockSetBackADayStillBringsThePopUpWithinOneInterval) {
  frames(1);  // first run: due two hours from now
  // The due time is now 24 + 2 = 26 hours ahead, more than one interval can explain, so the next
  // frame pulls it back to two hours.
  move_clock(-24 * 3600);
  frames(1);
  expect_near(stored(), now() + kInterval);
  move_clock(7201);
  frames(1);
  EXPECT_TRUE(popup_open());
}

TEST_F(DailyRewardTest, AfterEveryKeyIsDeletedItStartsOverLikeAFirstLaunch) {
  past_first_run();
  frames(1);
  home().NoThanksBtn();
  // This removes the first-run marker along with the time, so the next frame starts the timer
  // again although more than an interval has passed.
  prefs().delete_all();
  move_clock(7201);
  frames(1);
  EXPECT_FALSE(popup_open());
  EXPECT_EQ(prefs().get_string("Rewardabcd"), "abcdg");
  expect_near(stored(), now() + kInterval);
}

}  // namespace
}  // namespace game::testing
