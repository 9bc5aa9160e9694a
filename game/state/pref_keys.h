#pragma once

// The saved game's keys. Saved games hold them exactly as written here,
// odd spellings included, so they never change.
namespace game::keys {

// Station progress.
inline constexpr const char* CycleLevel = "CycleLevel";
inline constexpr const char* DumbellsLevel = "DumbellsLevel";
inline constexpr const char* WalkingLevel = "WalkingLevel";
inline constexpr const char* PullDownLevel = "PullDownLevel";
inline constexpr const char* FillLevelUi = "FillLevelUi";
inline constexpr const char* FillLevelPlayer = "FillLevelPlayer";
inline constexpr const char* FillLevelCycle = "FillLevelCycle";
inline constexpr const char* FillLevelPullDown = "FillLevelPullDown";
inline constexpr const char* StaminaPoint = "StaminaPoint";
inline constexpr const char* speed = "speed";
inline constexpr const char* speedCycle = "speedCycle";
inline constexpr const char* LevelCycleOnStatus = "LevelCycleOnStatus";
inline constexpr const char* LevelCycleOnStatus1 = "LevelCycleOnStatus1";
inline constexpr const char* LevelRunningCycleOnStatus = "LevelRunningCycleOnStatus";
inline constexpr const char* LevelRunningCycleOnStatus1 = "LevelRunningCycleOnStatus1";

// Money and settings.
inline constexpr const char* Money = "Money";
inline constexpr const char* Music = "Music";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* HomeSeeded = "abcssg_";

// Markers: empty until the event first happens.
inline constexpr const char* abc = "abc";
inline constexpr const char* abcPlayer = "abcPlayer";
inline constexpr const char* abcCycle = "abcCycle";
inline constexpr const char* abcPullDownMachine = "abcPullDownMachine";
inline constexpr const char* abccc = "abccc";
inline constexpr const char* abcd = "abcd";
inline constexpr const char* abcde = "abcde";
inline constexpr const char* abcdef = "abcdef";
inline constexpr const char* handfinger = "handfinger";
inline constexpr const char* playerfinger = "playerfinger";
inline constexpr const char* cycleRunnigfinger = "cycleRunnigfinger";
inline constexpr const char* Pulldownfinger = "Pulldownfinger";
inline constexpr const char* Rewardabcd = "Rewardabcd";

// Equipment, store selection and power items.
inline constexpr const char* CycleNo = "CycleNo";
inline constexpr const char* currentPlayer = "currentPlayer";
inline constexpr const char* TempCycleNo = "TempCycleNo";
inline constexpr const char* RunnigCycleNo = "RunnigCycleNo";
inline constexpr const char* currentRunningPlayer = "currentRunningPlayer";
inline constexpr const char* TempRunnigCycleNo = "TempRunnigCycleNo";
inline constexpr const char* currentCycle = "currentCycle";
inline constexpr const char* PullDownMachineNo = "PullDownMachineNo";
inline constexpr const char* currentMachinePlayer = "currentMachinePlayer";
inline constexpr const char* TempPullDownMachineNo = "TempPullDownMachineNo";
inline constexpr const char* currentMachine = "currentMachine";
inline constexpr const char* currentdumbells = "currentdumbells";
inline constexpr const char* ClickBumbell = "ClickBumbell";
inline constexpr const char* BuyValue = "BuyValue";
inline constexpr const char* cycleTag = "cycleTag";
inline constexpr const char* PowerNo = "PowerNo";
inline constexpr const char* lastpower = "lastpower";
inline constexpr const char* Timer = "Timer";
inline constexpr const char* TimerDouble = "TimerDouble";

// Characters, collection and looks.
inline constexpr const char* ThePlayerIs = "ThePlayerIs";
inline constexpr const char* currentItem = "currentItem";
inline constexpr const char* currentColor = "currentColor";
inline constexpr const char* currentColorShort = "currentColorShort";

// Adverts and daily reward.
inline constexpr const char* Inres_adsshow = "Inres_adsshow";
inline constexpr const char* NextDailyRewardTime = "MARLO_NEXT_DAILY_REWARD_TIME";

}  // namespace game::keys
