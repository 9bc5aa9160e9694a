/*
 * Checks one table of preference handles against the exact text under which their values are
 * saved. Each row pairs a handle from game::keys with a hand-written literal, so the expected text
 * does not come from the code under test. One loop reads each handle's text directly and again
 * through its id, then puts it in a set to find repeats.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "game/state/pref_keys.h"

namespace {

using namespace game;

// Holds the handle by reference, so the test looks at the very object in keys and not at a copy of
// it.
struct SavedKey {
  const engine::PrefKey& handle;
  std::string_view text;  // as every saved game holds it
};

// A handle's name may change; the text it reaches must not, or every saved
// game loses that value. Two handles on one text would mix two values.
TEST(PrefKeys, EveryHandleReachesTheTextSavedGamesHold) {
  // Only rows listed here are checked, so a new handle needs its own row. The right-hand text is
  // copied as saved, odd spelling included: BikingLevel must go on reaching "CycleLevel", whatever
  // the handle is called.
  const SavedKey saved[] = {
      {keys::BikingLevel, "CycleLevel"}, {keys::DumbbellLevel, "DumbellsLevel"},
      {keys::WalkingLevel, "WalkingLevel"}, {keys::PullDownLevel, "PullDownLevel"},
      {keys::BikingFill, "FillLevelUi"}, {keys::DumbbellFill, "FillLevelPlayer"},
      {keys::WalkingFill, "FillLevelCycle"}, {keys::PullDownFill, "FillLevelPullDown"},
      {keys::StaminaPoint, "StaminaPoint"}, {keys::BikingAnimationSpeed, "speed"},
      {keys::WalkingAnimationSpeed, "speedCycle"}, {keys::BikingUpgradeLevel, "LevelCycleOnStatus"},
      {keys::BikingUpgradeCost, "LevelCycleOnStatus1"}, {keys::WalkingUpgradeLevel, "LevelRunningCycleOnStatus"},
      {keys::WalkingUpgradeCost, "LevelRunningCycleOnStatus1"}, {keys::Money, "Money"},
      {keys::MoneyCarry, "MoneyCarry"}, {keys::Music, "Music"}, {keys::Sound, "Sound"},
      {keys::HomeSeeded, "abcssg_"}, {keys::BikingLevelledUp, "abc"}, {keys::DumbbellLevelledUp, "abcPlayer"},
      {keys::WalkingLevelledUp, "abcCycle"}, {keys::PullDownLevelledUp, "abcPullDownMachine"},
      {keys::StatusUpgraded, "abccc"}, {keys::BikeBought, "abcd"}, {keys::TreadmillBought, "abcde"},
      {keys::PullDownMachineBought, "abcdef"}, {keys::BikingExercised, "handfinger"},
      {keys::DumbbellsLifted, "playerfinger"}, {keys::WalkingExercised, "cycleRunnigfinger"},
      {keys::PullDownExercised, "Pulldownfinger"}, {keys::DailyRewardTimerStarted, "Rewardabcd"},
      {keys::BikeInUse, "CycleNo"}, {keys::PlacedBike, "currentPlayer"}, {keys::BikeInStore, "TempCycleNo"},
      {keys::TreadmillInUse, "RunnigCycleNo"}, {keys::PlacedTreadmill, "currentRunningPlayer"},
      {keys::TreadmillInStore, "TempRunnigCycleNo"}, {keys::TreadmillItemInUse, "currentCycle"},
      {keys::PullDownMachineInUse, "PullDownMachineNo"}, {keys::PlacedPullDownMachine, "currentMachinePlayer"},
      {keys::PullDownMachineInStore, "TempPullDownMachineNo"}, {keys::PullDownMachineItemInUse, "currentMachine"},
      {keys::DumbbellPicture, "currentdumbells"}, {keys::DumbbellInStore, "ClickBumbell"},
      {keys::PriceInStore, "BuyValue"}, {keys::KindInStore, "cycleTag"}, {keys::PowerItemInStore, "PowerNo"},
      {keys::LastPowerItem, "lastpower"}, {keys::PowerSecondsLeft, "Timer"},
      {keys::DoubleMoneySecondsLeft, "TimerDouble"}, {keys::CharacterInPlay, "ThePlayerIs"},
      {keys::BackgroundPicture, "currentItem"}, {keys::TShirtColour, "currentColor"},
      {keys::ShortsColour, "currentColorShort"}, {keys::InterstitialCount, "Inres_adsshow"},
      {keys::NextDailyRewardTime, "MARLO_NEXT_DAILY_REWARD_TIME"},
  };
  std::set<std::string_view> seen;
  for (const SavedKey& key : saved) {
    SCOPED_TRACE(key.text);
    EXPECT_EQ(key.handle.text(), key.text);
    // Looks the text up by id, a second route that must agree with the handle's own text.
    EXPECT_EQ(engine::PrefKey::text_of(key.handle.id()), key.text);
    // insert gives second == false when the text is already in the set, so the later of two rows
    // sharing a text fails. EXPECT lets the loop go on and report the other rows too.
    EXPECT_TRUE(seen.insert(key.handle.text()).second) << "two handles on one text";
  }
}

}  // namespace
