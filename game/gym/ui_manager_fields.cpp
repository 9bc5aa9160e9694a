// What the gym scene's content sets on UiManager, and the handlers its buttons name.
#include "game/gym/ui_manager.h"

namespace game {

// Each member is registered under a string that the scene's content uses, so the strings are a
// contract. They keep their exact spelling and case, as in dumblles2, Disabale_obj or
// createEmojiup beside createEmojiDown, even when the C++ member is renamed. Changing only the
// string still compiles, but content that uses the old one no longer reaches the member. Fields
// come first, grouped by the builder call they need, and the handlers come last.
void UiManager::describe(engine::TypeBuilder<UiManager>& t) {
  using U = UiManager;
  // Only the first entry spells out std::pair: it fixes the element type of the whole braced list,
  // and the later entries are converted to it, so a field of another type stops the build. Many of
  // these handles feed resolve_gym_parts, which pairs some of them with preference keys, for
  // example LevelProcess and LevelProcessStatus1 both with FillLevelUi. Others are the screens
  // that the button handlers switch, such as StoreCanvas, or the popups destroyed on leaving the
  // store, NoCoin and dumblles2.
  for (auto [name, member] : {std::pair{"UiCanvas", &U::UiCanvas}, {"StatusCanvas", &U::StatusCanvas},
                              {"StoreCanvas", &U::StoreCanvas}, {"EquipmentCanvas", &U::EquipmentCanvas},
                              {"PlayerCanvas", &U::PlayerCanvas}, {"CyclePlayerCanvas", &U::CyclePlayerCanvas},
                              {"TimeCanvas", &U::TimeCanvas}, {"PullDownMachineCanvas", &U::PullDownMachineCanvas},
                              {"SelectionCanvas", &U::SelectionCanvas}, {"DoubleCoinCanvas", &U::DoubleCoinCanvas},
                              {"workoutDoneCanvas", &U::workoutDoneCanvas}, {"characterDoneCanvas", &U::characterDoneCanvas},
                              {"Character", &U::Character}, {"LevelProcess", &U::LevelProcess},
                              {"StaminaProcess", &U::StaminaProcess}, {"TShirtColorPopUp", &U::TShirtColorPopUp},
                              {"ShortColorPopUp", &U::ShortColorPopUp}, {"Eye", &U::Eye}, {"Mouth", &U::Mouth},
                              {"Face", &U::Face}, {"MoneyUiScore", &U::MoneyUiScore}, {"MoneyStoreScore", &U::MoneyStoreScore},
                              {"BgUi", &U::BgUi}, {"TShirt", &U::TShirt}, {"TShirtUp", &U::TShirtUp},
                              {"TShirtCyclePlayer", &U::TShirtCyclePlayer}, {"TshirtPullDownPlayer", &U::TshirtPullDownPlayer},
                              {"ShortLeft", &U::ShortLeft}, {"ShortRight", &U::ShortRight}, {"ShortRightUp", &U::ShortRightUp},
                              {"ShortLeftUp", &U::ShortLeftUp}, {"ShortCyclePlayerLeft", &U::ShortCyclePlayerLeft},
                              {"ShortCyclePlayerRight", &U::ShortCyclePlayerRight},
                              {"ShortPullDownPlayerLeft", &U::ShortPullDownPlayerLeft},
                              {"ShortPullDownPlayerRight", &U::ShortPullDownPlayerRight}, {"Dumbells", &U::Dumbells},
                              {"Dumbells1", &U::Dumbells1}, {"RunningCycleManager", &U::RunningCycleManager},
                              {"PlayerManager", &U::PlayerManager}, {"PullDownMachineManager", &U::PullDownMachineManager},
                              {"leveltextUi", &U::leveltextUi}, {"leveltextStatus1", &U::leveltextStatus1},
                              {"leveltextStatus2", &U::leveltextStatus2}, {"leveltextStatus3", &U::leveltextStatus3},
                              {"leveltextStatus4", &U::leveltextStatus4}, {"LevelProcessStatus1", &U::LevelProcessStatus1},
                              {"LevelProcessStatus2", &U::LevelProcessStatus2}, {"LevelProcessStatus3", &U::LevelProcessStatus3},
                              {"LevelProcessStatus4", &U::LevelProcessStatus4}, {"CycleOnStatus", &U::CycleOnStatus},
                              {"CycleOnStatus1", &U::CycleOnStatus1}, {"RunningCycleOnStatus", &U::RunningCycleOnStatus},
                              {"RunningCycleOnStatus1", &U::RunningCycleOnStatus1}, {"Finger", &U::Finger},
                              {"CycleUpgradeBtn", &U::CycleUpgradeBtn}, {"RunningCycleUpgradeBtn", &U::RunningCycleUpgradeBtn},
                              {"StaminaPoint", &U::StaminaPoint}, {"uiText", &U::uiText}, {"Power", &U::Power},
                              {"buttonFrontImg", &U::buttonFrontImg}, {"NoCoin", &U::NoCoin}, {"dumblles2", &U::dumblles2},
                              {"DumbellsBtn1", &U::DumbellsBtn1}, {"RunningCycleBtn1", &U::RunningCycleBtn1},
                              {"BackBtn1", &U::BackBtn1}, {"StatusBtn1", &U::StatusBtn1}, {"EquipmentBtn1", &U::EquipmentBtn1},
                              {"StoreBtn1", &U::StoreBtn1}, {"AdBtn", &U::AdBtn}})
    t.object(name, member);

  // Kept apart from the objects because these go through picture. The plural pictures further down
  // is a different call, so a field that changes from one picture to several needs its entry moved
  // as well as its type changed.
  for (auto [name, member] : {std::pair{"EyeUp", &U::EyeUp}, {"EyeDown", &U::EyeDown}, {"MouthUp", &U::MouthUp},
                              {"MouthDown", &U::MouthDown}, {"andrewFace", &U::andrewFace}, {"ronaldFace", &U::ronaldFace},
                              {"charlieFace", &U::charlieFace}, {"AndrewMouthUp", &U::AndrewMouthUp},
                              {"AndrewMouthDown", &U::AndrewMouthDown}, {"CharlieMouthUp", &U::CharlieMouthUp},
                              {"CharlieMouthDown", &U::CharlieMouthDown}})
    t.picture(name, member);
  // Back to the object call, with a list whose element type is deduced afresh from its own first
  // pair. Neither object loop checks for a name listed twice, so look through both before adding
  // one.
  for (auto [name, member] :
       {std::pair{"Characterbig", &U::Characterbig}, {"Characterbig1", &U::Characterbig1},
        {"Characterbig2", &U::Characterbig2}, {"Characterbig3", &U::Characterbig3}, {"Characterbig4", &U::Characterbig4},
        {"Characterbig5", &U::Characterbig5}, {"CharacterHand", &U::CharacterHand}, {"CharacterHand1", &U::CharacterHand1},
        {"CharacterHand2", &U::CharacterHand2}, {"CharacterHand3", &U::CharacterHand3},
        {"CharacterBody", &U::CharacterBody}, {"CharacterTshirt", &U::CharacterTshirt}})
    t.object(name, member);
  // The digit matters: Character1 to Character7 go through pictures, while plain Character is an
  // object in the first list.
  for (auto [name, member] : {std::pair{"Character1", &U::Character1}, {"Character2", &U::Character2},
                              {"Character3", &U::Character3}, {"Character4", &U::Character4},
                              {"Character5", &U::Character5}, {"Character6", &U::Character6},
                              {"Character7", &U::Character7}})
    t.pictures(name, member);
  // Chained calls work because the builder's methods return something the next call can be made
  // on; with just two fields no list is needed.
  t.pictures("BgspritesUi", &U::BgspritesUi).pictures("DumbellsSprites", &U::DumbellsSprites);
  // Near-identical names go to different calls: TshirtColor and ShortColor are colors, while
  // TshirtColorObj and ShortColorObj are objects.
  t.colors("TshirtColor", &U::TshirtColor).colors("ShortColor", &U::ShortColor);
  t.objects("TshirtColorObj", &U::TshirtColorObj).objects("ShortColorObj", &U::ShortColorObj);

  // The first entry makes every handler a void (UiManager::*)(), so a method that takes a
  // parameter, returns a value or is const cannot join this list. That is why a handler works out
  // its context itself, as OnGamingBack does by looking for the station screen that is shown, and
  // why each station has its own opening handler. The name and the method are written separately,
  // so a mismatched pair of valid entries still compiles and runs the wrong handler. AfterXmin is
  // the second half of what OnTimeAdBtn begins, so the two entries belong together.
  for (auto [name, method] :
       {std::pair{"UiOnStatus", &U::UiOnStatus}, {"UiOnStore", &U::UiOnStore}, {"UiOnEquipment", &U::UiOnEquipment},
        {"StatusOnStore", &U::StatusOnStore}, {"StatusOnEquipment", &U::StatusOnEquipment},
        {"StoreOnStatus", &U::StoreOnStatus}, {"StoreOnEquipment", &U::StoreOnEquipment},
        {"EquipmentOnStatus", &U::EquipmentOnStatus}, {"EquipmentOnStore", &U::EquipmentOnStore},
        {"OffStatus", &U::OffStatus}, {"OffEquipment", &U::OffEquipment}, {"OffStore", &U::OffStore},
        {"OnBack", &U::OnBack}, {"OnGamingBack", &U::OnGamingBack}, {"OnCycleCharacter", &U::OnCycleCharacter},
        {"UiOnPlayerCharacter", &U::UiOnPlayerCharacter}, {"UiOnCycleCharacter", &U::UiOnCycleCharacter},
        {"ONPull", &U::ONPull}, {"OffAllBtn", &U::OffAllBtn}, {"OnAllBtn", &U::OnAllBtn},
        {"OnTShirtColorBtn", &U::OnTShirtColorBtn}, {"OnShortColorBtn", &U::OnShortColorBtn},
        {"CycleOnStatusBtn", &U::CycleOnStatusBtn}, {"RunningCycleOnStatusBtn", &U::RunningCycleOnStatusBtn},
        {"Leaderupdate", &U::Leaderupdate}, {"checkForWorkoutDone", &U::checkForWorkoutDone},
        {"checkForFin", &U::checkForFin}, {"continueToWorkOut", &U::continueToWorkOut},
        {"continueAfterCharacterComplete", &U::continueAfterCharacterComplete}, {"Disabale_obj", &U::Disabale_obj},
        {"changeCharacter", &U::changeCharacter}, {"cycleUpdate", &U::cycleUpdate},
        {"dumbbellUpdate", &U::dumbbellUpdate}, {"pulldownUpdate", &U::pulldownUpdate}, {"Sponer", &U::Sponer},
        {"createEmojiDown", &U::createEmojiDown}, {"createEmojiup", &U::createEmojiup},
        {"OnTimeAdBtn", &U::OnTimeAdBtn}, {"AfterXmin", &U::AfterXmin}})
    t.method(name, method);
}

}  // namespace game
