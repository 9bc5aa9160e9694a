/*
 * Runs the walking screen on top of the shared station code, to which it hands its scene objects,
 * level watches and animation hooks. Body pictures follow three stored levels, walking for the
 * legs, dumbbells for the arms and pull-down for the torso, each through its own update method and
 * the common tier code. The values for the watches live in the engine's context, not in the
 * controller. Finger, speed, handle, background and body are set from the preferences in start.
 */
#include "game/stations/cycle_running_manager.h"

#include "engine/core/whole_number.h"
#include "engine/prefs/preference_store.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/stations/body_tiers.h"
#include "game/stations/character_looks.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game {

namespace {
// watches() hands out the addresses of these fields, so they must outlive that call; the engine's
// context holds them.
struct CycleRunningWatches {
  int walkPrfInt = 0, dmblPrfInt = 0, pulldwnPrfInt = 0;
};
}  // namespace

// Only the first pair of each list names its type, and that fixes the element type for the rest.
// All members in one list must therefore have the same type, which is why handles, strings and
// picture lists need separate loops.
void CycleRunningManager::describe(engine::TypeBuilder<CycleRunningManager>& t) {
  using C = CycleRunningManager;
  for (auto [name, member] :
       {std::pair{"CyclePlayer", &C::CyclePlayer}, {"StaminaProcessCyclePlayer", &C::StaminaProcessCyclePlayer},
        {"LevelProcessCyclePlayer", &C::LevelProcessCyclePlayer}, {"MoneyCyclePlayerScore", &C::MoneyCyclePlayerScore},
        {"leveltextRunningCycle", &C::leveltextRunningCycle}, {"EyeCyclePlayer", &C::EyeCyclePlayer},
        {"MouthCyclePlayer", &C::MouthCyclePlayer}, {"FingerCycleRunnig", &C::FingerCycleRunnig},
        {"CycleHendel", &C::CycleHendel}, {"BgCyclePlayer", &C::BgCyclePlayer}, {"DumbellsBtn1", &C::DumbellsBtn1},
        {"RunningCycleBtn1", &C::RunningCycleBtn1}, {"BackBtn1", &C::BackBtn1}, {"StatusBtn1", &C::StatusBtn1},
        {"EquipmentBtn1", &C::EquipmentBtn1}, {"StoreBtn1", &C::StoreBtn1}, {"Adbtn", &C::Adbtn}})
    t.object(name, member);
  for (auto [name, member] :
       {std::pair{"EyeUpCyclePlayer", &C::EyeUpCyclePlayer}, {"EyeDownCyclePlayer", &C::EyeDownCyclePlayer},
        {"MouthUpCyclePlayer", &C::MouthUpCyclePlayer}, {"MouthDownCyclePlayer", &C::MouthDownCyclePlayer}})
    t.picture(name, member);
  describe_station_common(t);
  t.method("OffAllBtn", &C::OffAllBtn).method("OnAllBtn", &C::OnAllBtn);
  t.pictures("CycleHendelSprites", &C::CycleHendelSprites).pictures("BgspritesCyclePlayer", &C::BgspritesCyclePlayer);
  for (auto [name, member] :
       {std::pair{"CharacterCyclebig", &C::CharacterCyclebig}, {"CharacterCyclebig1", &C::CharacterCyclebig1},
        {"CharacterCyclebig2", &C::CharacterCyclebig2}, {"CharacterCyclebig3", &C::CharacterCyclebig3},
        {"CharacterCyclebig4", &C::CharacterCyclebig4}, {"CharacterCyclebig5", &C::CharacterCyclebig5},
        {"CharacterCycleHand", &C::CharacterCycleHand}, {"CharacterCycleHand1", &C::CharacterCycleHand1},
        {"CharacterCycleHand2", &C::CharacterCycleHand2}, {"CharacterCycleHand3", &C::CharacterCycleHand3},
        {"CharacterCycleBody", &C::CharacterCycleBody}, {"CharacterCycleTShirt", &C::CharacterCycleTShirt}})
    t.object(name, member);
  for (auto [name, member] :
       {std::pair{"CharacterCycle1", &C::CharacterCycle1}, {"CharacterCycle2", &C::CharacterCycle2},
        {"CharacterCycle3", &C::CharacterCycle3}, {"CharacterCycle4", &C::CharacterCycle4},
        {"CharacterCycle5", &C::CharacterCycle5}, {"CharacterCycle6", &C::CharacterCycle6},
        {"CharacterCycle7", &C::CharacterCycle7}})
    t.pictures(name, member);
}

// The order of the images is the slot order. At level 12 the tier is 2, so the first image takes
// its picture from CharacterCycle2, at the index that the name of CyclePlayer's child 2, child 0
// spells out, and its position becomes (-5.3, -194).
void CycleRunningManager::walkingUpdate() {
  apply_body_tier(engine(), BodyUpdate::walking_legs,
                  {CharacterCyclebig.get(), CharacterCyclebig1.get(), CharacterCyclebig2.get(), CharacterCyclebig3.get(),
                   CharacterCyclebig4.get(), CharacterCyclebig5.get()}, body_defaults());
}

// Lists and slot numbers come from PlayerManager and its Player object, not from this screen. If
// that controller cannot be found, tiers 1 to 7 change nothing here, while tier 0 still restores
// the kept looks.
void CycleRunningManager::dumbbellUpdate() {
  apply_body_tier(engine(), BodyUpdate::walking_arms,
                  {CharacterCycleHand.get(), CharacterCycleHand1.get(), CharacterCycleHand2.get(),
                   CharacterCycleHand3.get()}, body_defaults());
}

// The pull-down controller supplies these pictures from its side-on lists, and the pull-down level
// picks the tier; walking more does not change the torso.
void CycleRunningManager::pulldownUpdate() {
  apply_body_tier(engine(), BodyUpdate::walking_torso, {CharacterCycleBody.get(), CharacterCycleTShirt.get()}, body_defaults());
}

// For a known character, changeCharacter overwrites MouthUpCyclePlayer and MouthDownCyclePlayer,
// so whatever they held before is gone after this.
void CycleRunningManager::awake() {
  invoke_repeating("Sponer", 3, 3);
  UiInstance = engine().find_behaviour<GymView>();
  PlayerInstance = engine().find_behaviour<PlayerManager>();
  PullDownInstance = engine().find_behaviour<PullDownMachineManager>();
  changeCharacter();
}

void CycleRunningManager::start() {
  engine::PreferenceStore& p = prefs();
  scene::set_active(FingerCycleRunnig, p.get_string(keys::WalkingExercised).empty());
  // An empty upgrade marker means normal speed; the stored speed counts only once the marker is
  // set.
  scene::set_animation_speed(CyclePlayer.get(), p.get_string(keys::StatusUpgraded).empty() ? 1.0f : p.get_float(keys::WalkingAnimationSpeed));
  // The handle follows the equipped treadmill, so it always matches the machine placed.
  if (!p.get_string(keys::TreadmillBought).empty()) {
    // "RunningCycle3" loses its prefix, parses as 3 and shows picture index 2. Searching backwards
    // from position 0 can match only at the start, so this is a prefix test. A name that yields no
    // whole number leaves the handle's picture as it is.
    std::string number = p.get_string(keys::TreadmillInUse);
    if (number.rfind("RunningCycle", 0) == 0) number.erase(0, std::string("RunningCycle").size());
    if (auto n = engine::parse_whole(number))
      scene::show_picture(engine(), CycleHendel.get(), CycleHendelSprites, static_cast<int>(*n) - 1, true);
  }
  // Done after the picture is chosen, so that the handle takes the size of the picture it now
  // shows; if that size is not known, the old one stays.
  if (CycleHendel && CycleHendel->image() != nullptr)
    if (auto size = engine().content().picture_size(CycleHendel->image()->picture)) CycleHendel->set_size(*size);
  scene::show_picture(engine(), BgCyclePlayer.get(), BgspritesCyclePlayer, p.get_int(keys::BackgroundPicture), false);
  show_body_for_levels();
}

void CycleRunningManager::update() { hold_station_step(); }

// The references bind to this controller's members in the order CharacterLooks declares them, and
// the last two are the ones written. The strings share one type, so a swapped pair would still
// compile but show the wrong picture.
void CycleRunningManager::changeCharacter() {
  change_character(engine(), {Face, MouthCyclePlayer, andrewFace, ronaldFace, charlieFace, AndrewMouthUp, AndrewMouthDown,
                              CharlieMouthUp, CharlieMouthDown, MouthUpCyclePlayer, MouthDownCyclePlayer});
}

// Eye and mouth pictures go out as addresses, so a later changeCharacter reaches whoever holds the
// parts without resolving them again. The values are matched by position.
StationParts CycleRunningManager::resolve_parts() {
  return {CyclePlayer.get(), StaminaProcessCyclePlayer.get(), LevelProcessCyclePlayer.get(), MoneyCyclePlayerScore.get(),
          leveltextRunningCycle.get(), EyeCyclePlayer.get(), MouthCyclePlayer.get(), &EyeUpCyclePlayer,
          &EyeDownCyclePlayer, &MouthUpCyclePlayer, &MouthDownCyclePlayer, FingerCycleRunnig.get(),
          buttons_of({&DumbellsBtn1, &RunningCycleBtn1, &BackBtn1, &StatusBtn1, &EquipmentBtn1, &StoreBtn1, &Adbtn})};
}

// The callbacks capture nothing and cast the behaviour they are given, so these watches may be run
// only with a CycleRunningManager. The legs watch the walking level here, since walking_legs takes
// its tier from that key.
std::array<LevelWatch, 3> CycleRunningManager::watches() {
  auto& w = engine().context().get<CycleRunningWatches>();
  return {LevelWatch{keys::WalkingLevel, &w.walkPrfInt,
                     [](engine::Behaviour& b) { static_cast<CycleRunningManager&>(b).walkingUpdate(); }},
          LevelWatch{keys::DumbbellLevel, &w.dmblPrfInt,
                     [](engine::Behaviour& b) { static_cast<CycleRunningManager&>(b).dumbbellUpdate(); }},
          LevelWatch{keys::PullDownLevel, &w.pulldwnPrfInt,
                     [](engine::Behaviour& b) { static_cast<CycleRunningManager&>(b).pulldownUpdate(); }}};
}

// A placed copy carries "(Clone)" after its template's name: with RunningCycle3 equipped, the
// search is for "RunningCycle3(Clone)". Building the name in a member lets its storage be reused
// from frame to frame.
engine::SceneObject* CycleRunningManager::treadmill() {
  engine::PreferenceStore& p = prefs();
  if (p.get_string(keys::TreadmillBought).empty()) return default_treadmill_.get(engine());
  treadmill_path_.assign(p.get_string(keys::TreadmillInUse)).append("(Clone)");
  return treadmill_found_.find(engine(), treadmill_path_);
}

// Each moment other than exercising stops the character; the treadmill stops with it unless the
// gate is closed.
void CycleRunningManager::animate(Moment moment) {
  const bool on = moment == Moment::exercising;
  scene::set_animation(CyclePlayer.get(), on);
  if (moment != Moment::gate_closed) scene::set_animation(treadmill(), on);  // a closed gate leaves the treadmill be
}

// Sets the speed of the character alone; the treadmill's animation is not touched.
void CycleRunningManager::apply_speed(float speed) { scene::set_animation_speed(CyclePlayer.get(), speed); }

// CyclePlayer is the reference object: its children's names are read as slot numbers, so renaming
// or reordering them changes which pictures the legs get. The list for tier 1 stands at index 0.
// Hand and side lists stay null, as this family serves front-view legs only.
TierPictures CycleRunningManager::tier_pictures() {
  return {CyclePlayer.get(),
          {&CharacterCycle1, &CharacterCycle2, &CharacterCycle3, &CharacterCycle4, &CharacterCycle5, &CharacterCycle6,
           &CharacterCycle7},
          {}};
}

}  // namespace game
