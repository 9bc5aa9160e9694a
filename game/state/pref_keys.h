#pragma once

#include "engine/prefs/pref_key.h"

// The saved game's keys. Saved games hold them exactly as written here,
// odd spellings included, so they never change. Each is interned once, so
// a read or write through it reaches the store's slot without hashing.
namespace game::keys {

// Station progress.
inline const engine::PrefKey CycleLevel{"CycleLevel"};
inline const engine::PrefKey DumbellsLevel{"DumbellsLevel"};
inline const engine::PrefKey WalkingLevel{"WalkingLevel"};
inline const engine::PrefKey PullDownLevel{"PullDownLevel"};
inline const engine::PrefKey FillLevelUi{"FillLevelUi"};
inline const engine::PrefKey FillLevelPlayer{"FillLevelPlayer"};
inline const engine::PrefKey FillLevelCycle{"FillLevelCycle"};
inline const engine::PrefKey FillLevelPullDown{"FillLevelPullDown"};
inline const engine::PrefKey StaminaPoint{"StaminaPoint"};
inline const engine::PrefKey speed{"speed"};
inline const engine::PrefKey speedCycle{"speedCycle"};
inline const engine::PrefKey LevelCycleOnStatus{"LevelCycleOnStatus"};
inline const engine::PrefKey LevelCycleOnStatus1{"LevelCycleOnStatus1"};
inline const engine::PrefKey LevelRunningCycleOnStatus{"LevelRunningCycleOnStatus"};
inline const engine::PrefKey LevelRunningCycleOnStatus1{"LevelRunningCycleOnStatus1"};

// Money and settings.
inline const engine::PrefKey Money{"Money"};
// Our own: what was earned and is not yet in Money, with the Money it belongs to.
inline const engine::PrefKey MoneyCarry{"MoneyCarry"};
inline const engine::PrefKey Music{"Music"};
inline const engine::PrefKey Sound{"Sound"};
inline const engine::PrefKey HomeSeeded{"abcssg_"};

// Markers: empty until the event first happens.
inline const engine::PrefKey abc{"abc"};
inline const engine::PrefKey abcPlayer{"abcPlayer"};
inline const engine::PrefKey abcCycle{"abcCycle"};
inline const engine::PrefKey abcPullDownMachine{"abcPullDownMachine"};
inline const engine::PrefKey abccc{"abccc"};
inline const engine::PrefKey abcd{"abcd"};
inline const engine::PrefKey abcde{"abcde"};
inline const engine::PrefKey abcdef{"abcdef"};
inline const engine::PrefKey handfinger{"handfinger"};
inline const engine::PrefKey playerfinger{"playerfinger"};
inline const engine::PrefKey cycleRunnigfinger{"cycleRunnigfinger"};
inline const engine::PrefKey Pulldownfinger{"Pulldownfinger"};
inline const engine::PrefKey Rewardabcd{"Rewardabcd"};

// Equipment, store selection and power items.
inline const engine::PrefKey CycleNo{"CycleNo"};
inline const engine::PrefKey currentPlayer{"currentPlayer"};
inline const engine::PrefKey TempCycleNo{"TempCycleNo"};
inline const engine::PrefKey RunnigCycleNo{"RunnigCycleNo"};
inline const engine::PrefKey currentRunningPlayer{"currentRunningPlayer"};
inline const engine::PrefKey TempRunnigCycleNo{"TempRunnigCycleNo"};
inline const engine::PrefKey currentCycle{"currentCycle"};
inline const engine::PrefKey PullDownMachineNo{"PullDownMachineNo"};
inline const engine::PrefKey currentMachinePlayer{"currentMachinePlayer"};
inline const engine::PrefKey TempPullDownMachineNo{"TempPullDownMachineNo"};
inline const engine::PrefKey currentMachine{"currentMachine"};
inline const engine::PrefKey currentdumbells{"currentdumbells"};
inline const engine::PrefKey ClickBumbell{"ClickBumbell"};
inline const engine::PrefKey BuyValue{"BuyValue"};
inline const engine::PrefKey cycleTag{"cycleTag"};
inline const engine::PrefKey PowerNo{"PowerNo"};
inline const engine::PrefKey lastpower{"lastpower"};
inline const engine::PrefKey Timer{"Timer"};
inline const engine::PrefKey TimerDouble{"TimerDouble"};

// Characters, collection and looks.
inline const engine::PrefKey ThePlayerIs{"ThePlayerIs"};
inline const engine::PrefKey currentItem{"currentItem"};
inline const engine::PrefKey currentColor{"currentColor"};
inline const engine::PrefKey currentColorShort{"currentColorShort"};

// Adverts and daily reward.
inline const engine::PrefKey Inres_adsshow{"Inres_adsshow"};
inline const engine::PrefKey NextDailyRewardTime{"MARLO_NEXT_DAILY_REWARD_TIME"};

}  // namespace game::keys
