#pragma once

#include "engine/prefs/pref_key.h"

// The saved game's keys. Saved games hold their texts exactly as written
// here, odd spellings included, so the texts never change; each handle is
// named for what its key holds. Each is interned once, so a read or write
// through it reaches the store's slot without hashing.
namespace game::keys {

// Station progress.
inline const engine::PrefKey BikingLevel{"CycleLevel"};
inline const engine::PrefKey DumbbellLevel{"DumbellsLevel"};
inline const engine::PrefKey WalkingLevel{"WalkingLevel"};
inline const engine::PrefKey PullDownLevel{"PullDownLevel"};
inline const engine::PrefKey BikingFill{"FillLevelUi"};
inline const engine::PrefKey DumbbellFill{"FillLevelPlayer"};
inline const engine::PrefKey WalkingFill{"FillLevelCycle"};
inline const engine::PrefKey PullDownFill{"FillLevelPullDown"};
inline const engine::PrefKey StaminaPoint{"StaminaPoint"};
inline const engine::PrefKey BikingAnimationSpeed{"speed"};
inline const engine::PrefKey WalkingAnimationSpeed{"speedCycle"};
inline const engine::PrefKey BikingUpgradeLevel{"LevelCycleOnStatus"};
inline const engine::PrefKey BikingUpgradeCost{"LevelCycleOnStatus1"};
inline const engine::PrefKey WalkingUpgradeLevel{"LevelRunningCycleOnStatus"};
inline const engine::PrefKey WalkingUpgradeCost{"LevelRunningCycleOnStatus1"};

// Money and settings.
inline const engine::PrefKey Money{"Money"};
// Our own: what was earned and is not yet in Money, with the Money it belongs to.
inline const engine::PrefKey MoneyCarry{"MoneyCarry"};
inline const engine::PrefKey Music{"Music"};
inline const engine::PrefKey Sound{"Sound"};
inline const engine::PrefKey HomeSeeded{"abcssg_"};

// Markers: empty until the event first happens.
inline const engine::PrefKey BikingLevelledUp{"abc"};  // until then the level is held at 1
inline const engine::PrefKey DumbbellLevelledUp{"abcPlayer"};
inline const engine::PrefKey WalkingLevelledUp{"abcCycle"};
inline const engine::PrefKey PullDownLevelledUp{"abcPullDownMachine"};
inline const engine::PrefKey StatusUpgraded{"abccc"};  // until then the upgrade lines stand at their first step
inline const engine::PrefKey BikeBought{"abcd"};  // until then the default bike is in use
inline const engine::PrefKey TreadmillBought{"abcde"};
inline const engine::PrefKey PullDownMachineBought{"abcdef"};
inline const engine::PrefKey BikingExercised{"handfinger"};  // until then its finger hint shows
inline const engine::PrefKey DumbbellsLifted{"playerfinger"};
inline const engine::PrefKey WalkingExercised{"cycleRunnigfinger"};
inline const engine::PrefKey PullDownExercised{"Pulldownfinger"};
inline const engine::PrefKey DailyRewardTimerStarted{"Rewardabcd"};  // the first due reward restarts the timer instead

// Equipment, store selection and power items.
inline const engine::PrefKey BikeInUse{"CycleNo"};
inline const engine::PrefKey PlacedBike{"currentPlayer"};  // the bike whose copy is placed, removed on a change
inline const engine::PrefKey BikeInStore{"TempCycleNo"};  // chosen in the store, not yet bought
inline const engine::PrefKey TreadmillInUse{"RunnigCycleNo"};
inline const engine::PrefKey PlacedTreadmill{"currentRunningPlayer"};
inline const engine::PrefKey TreadmillInStore{"TempRunnigCycleNo"};
inline const engine::PrefKey TreadmillItemInUse{"currentCycle"};  // its number picks the handle picture
inline const engine::PrefKey PullDownMachineInUse{"PullDownMachineNo"};
inline const engine::PrefKey PlacedPullDownMachine{"currentMachinePlayer"};
inline const engine::PrefKey PullDownMachineInStore{"TempPullDownMachineNo"};
inline const engine::PrefKey PullDownMachineItemInUse{"currentMachine"};  // its number picks handle and seat
inline const engine::PrefKey DumbbellPicture{"currentdumbells"};
inline const engine::PrefKey DumbbellInStore{"ClickBumbell"};
inline const engine::PrefKey PriceInStore{"BuyValue"};
inline const engine::PrefKey KindInStore{"cycleTag"};  // "dumb", "cycle", "runningcycle", ... (compared)
inline const engine::PrefKey PowerItemInStore{"PowerNo"};
inline const engine::PrefKey LastPowerItem{"lastpower"};  // its icon comes back at gym start
inline const engine::PrefKey PowerSecondsLeft{"Timer"};
inline const engine::PrefKey DoubleMoneySecondsLeft{"TimerDouble"};

// Characters, collection and looks.
inline const engine::PrefKey CharacterInPlay{"ThePlayerIs"};
inline const engine::PrefKey BackgroundPicture{"currentItem"};  // an index into the background pictures
inline const engine::PrefKey TShirtColour{"currentColor"};
inline const engine::PrefKey ShortsColour{"currentColorShort"};

// Adverts and daily reward.
inline const engine::PrefKey InterstitialCount{"Inres_adsshow"};  // every second closing asks for one
// The saved text differs from the constant's name here, so use the text when looking for the entry
// in a save.
inline const engine::PrefKey NextDailyRewardTime{"MARLO_NEXT_DAILY_REWARD_TIME"};

}  // namespace game::keys
