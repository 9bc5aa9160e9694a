/*
 * Ties the pull-down machine's objects and pictures to the shared station logic. Awake finds the
 * other behaviours and starts the repeating emoji call; start dresses the machine and draws the
 * body for the saved levels. From then on update hands each frame to hold_station_step, which
 * calls back into the overrides here for parts, level watches, controllers and animation. The
 * three Manage methods redraw one body area each and are reached through the watches, so a level
 * gained at another station shows on this character too.
 */
#include "game/stations/pull_down_machine_manager.h"

#include "engine/core/whole_number.h"
#include "engine/prefs/preference_store.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/stations/body_tiers.h"
#include "game/stations/character_looks.h"
#include "game/stations/player_manager.h"

namespace game {

namespace {
// Last level seen for each watched station, kept in the engine context and not in the manager.
// They begin at 0, so a stored level of 1 already counts as a change.
struct PullDownWatches {
  int plPrfInt = 0, dmbPrfInt = 0, cyclPrfInt = 0;
};
}  // namespace

// Handles, single pictures and picture lists are registered by separate calls, and each loop takes
// members of one type, so a new field belongs in the loop for its type.
void PullDownMachineManager::describe(engine::TypeBuilder<PullDownMachineManager>& t) {
  using M = PullDownMachineManager;
  for (auto [name, member] :
       {std::pair{"PullDownPlayer", &M::PullDownPlayer}, {"StaminaProcessPullDownPlayer", &M::StaminaProcessPullDownPlayer},
        {"LevelProcessPullDownPlayer", &M::LevelProcessPullDownPlayer},
        {"MoneyPullDownPlayerScore", &M::MoneyPullDownPlayerScore}, {"leveltextPullDownCycle", &M::leveltextPullDownCycle},
        {"EyePullDownPlayer", &M::EyePullDownPlayer}, {"MouthPullDownPlayer", &M::MouthPullDownPlayer},
        {"FingerPullDown", &M::FingerPullDown}, {"BlackWaight", &M::BlackWaight}, {"PullDown", &M::PullDown},
        {"PullDownHendel", &M::PullDownHendel}, {"PullDownSit", &M::PullDownSit}, {"BgPullDownPlayer", &M::BgPullDownPlayer},
        {"BackBtn1", &M::BackBtn1}, {"StatusBtn1", &M::StatusBtn1}, {"EquipmentBtn1", &M::EquipmentBtn1},
        {"StoreBtn1", &M::StoreBtn1}, {"adbtn", &M::adbtn}})
    t.object(name, member);
  for (auto [name, member] :
       {std::pair{"EyeUpPullDownPlayer", &M::EyeUpPullDownPlayer}, {"EyeDownPullDownPlayer", &M::EyeDownPullDownPlayer},
        {"MouthUpPullDownPlayer", &M::MouthUpPullDownPlayer}, {"MouthDownPullDownPlayer", &M::MouthDownPullDownPlayer}})
    t.picture(name, member);
  describe_station_common(t);
  t.method("OffAllBtn", &M::OffAllBtn).method("OnAllBtn", &M::OnAllBtn);
  t.pictures("PullDownHendelSprites", &M::PullDownHendelSprites)
      .pictures("PullDownSitSprites", &M::PullDownSitSprites)
      .pictures("BgspritesPullDownPlayer", &M::BgspritesPullDownPlayer);
  for (auto [name, member] :
       {std::pair{"CharacterPullDownbig", &M::CharacterPullDownbig}, {"CharacterPullDownbig1", &M::CharacterPullDownbig1},
        {"CharacterPullDownHand", &M::CharacterPullDownHand}, {"CharacterPullDownHand1", &M::CharacterPullDownHand1},
        {"CharacterPullDownHand2", &M::CharacterPullDownHand2}, {"CharacterPullDownHand3", &M::CharacterPullDownHand3},
        {"CharacterPullDownLeg", &M::CharacterPullDownLeg}, {"CharacterPullDownLeg1", &M::CharacterPullDownLeg1},
        {"CharacterPullDownLeg2", &M::CharacterPullDownLeg2}, {"CharacterPullDownLeg3", &M::CharacterPullDownLeg3},
        {"CharacterPullDownLeg4", &M::CharacterPullDownLeg4}, {"CharacterPullDownLeg5", &M::CharacterPullDownLeg5}})
    t.object(name, member);
  for (auto [name, member] :
       {std::pair{"CharacterPullDown1", &M::CharacterPullDown1}, {"CharacterPullDown2", &M::CharacterPullDown2},
        {"CharacterPullDown3", &M::CharacterPullDown3}, {"CharacterPullDown4", &M::CharacterPullDown4},
        {"CharacterPullDown5", &M::CharacterPullDown5}, {"CharacterPullDown6", &M::CharacterPullDown6},
        {"CharacterPullDown7", &M::CharacterPullDown7}, {"CharacterPullDownSide1", &M::CharacterPullDownSide1},
        {"CharacterPullDownSide2", &M::CharacterPullDownSide2}, {"CharacterPullDownSide3", &M::CharacterPullDownSide3},
        {"CharacterPullDownSide4", &M::CharacterPullDownSide4}, {"CharacterPullDownSide5", &M::CharacterPullDownSide5},
        {"CharacterPullDownSide6", &M::CharacterPullDownSide6}, {"CharacterPullDownSide7", &M::CharacterPullDownSide7}})
    t.pictures(name, member);
}

void PullDownMachineManager::pullDownManage() {
  apply_body_tier(engine(), BodyUpdate::pulldown_torso, {CharacterPullDownbig.get(), CharacterPullDownbig1.get()}, body_defaults());
}

void PullDownMachineManager::dumbbellManage() {
  apply_body_tier(engine(), BodyUpdate::pulldown_arms,
                  {CharacterPullDownHand.get(), CharacterPullDownHand1.get(), CharacterPullDownHand2.get(),
                   CharacterPullDownHand3.get()}, body_defaults());
}

void PullDownMachineManager::cyclManage() {
  apply_body_tier(engine(), BodyUpdate::pulldown_legs,
                  {CharacterPullDownLeg.get(), CharacterPullDownLeg1.get(), CharacterPullDownLeg2.get(),
                   CharacterPullDownLeg3.get(), CharacterPullDownLeg4.get(), CharacterPullDownLeg5.get()}, body_defaults());
}

void PullDownMachineManager::awake() {
  // Sponer is called by name, first after 3 seconds and then every 3 seconds. An emoji is
  // destroyed after 1.2 seconds, so it is gone before the next is due.
  invoke_repeating("Sponer", 3, 3);
  PlayerInstance = engine().find_behaviour<PlayerManager>();
  UiInstance = engine().find_behaviour<GymView>();
  changeCharacter();
}

void PullDownMachineManager::start() {
  engine::PreferenceStore& p = prefs();
  // The finger hint shows only until the first pull, because hold_step stores a non-empty value
  // under this key.
  scene::set_active(FingerPullDown, p.get_string(keys::PullDownExercised).empty());
  if (!p.get_string(keys::PullDownMachineBought).empty()) {
    // The number after "PullDownMachine" of the equipped machine, so the
    // handle and seat always match the machine placed.
    const std::string name = p.get_string(keys::PullDownMachineInUse);
    // The prefix has 15 characters, so "PullDownMachine3" leaves "3" and picks index 2 in both
    // lists. The length test is needed because substr throws when its start lies past the end. If
    // no number can be read, both pictures stay as they are.
    if (auto n = engine::parse_whole(name.size() > 15 ? name.substr(15) : std::string())) {
      scene::show_picture(engine(), PullDownHendel.get(), PullDownHendelSprites, static_cast<int>(*n) - 1, true);
      scene::show_picture(engine(), PullDownSit.get(), PullDownSitSprites, static_cast<int>(*n) - 1, true);
    }
  }
  // Sizing comes after the picture choice because it reads the picture now shown. It runs even
  // with no machine bought, and a picture of unknown size leaves the part as it is.
  for (const auto* part : {&PullDownHendel, &PullDownSit})
    if (*part && (*part)->image() != nullptr)
      if (auto size = engine().content().picture_size((*part)->image()->picture)) (*part)->set_size(*size);
  scene::show_picture(engine(), BgPullDownPlayer.get(), BgspritesPullDownPlayer, p.get_int(keys::BackgroundPicture), false);
  // watch_levels acts only on a difference, so remembered levels that already match would leave
  // this character's body undrawn without this call.
  show_body_for_levels();
}

void PullDownMachineManager::update() { hold_station_step(); }

void PullDownMachineManager::changeCharacter() {
  change_character(engine(), {Face, MouthPullDownPlayer, andrewFace, ronaldFace, charlieFace, AndrewMouthUp,
                              AndrewMouthDown, CharlieMouthUp, CharlieMouthDown, MouthUpPullDownPlayer,
                              MouthDownPullDownPlayer});
}

StationParts PullDownMachineManager::resolve_parts() {
  // The order must match the fields of StationParts. Picture names go in by address, so a later
  // change to those strings shows without resolving the parts again.
  return {PullDownPlayer.get(), StaminaProcessPullDownPlayer.get(), LevelProcessPullDownPlayer.get(),
          MoneyPullDownPlayerScore.get(), leveltextPullDownCycle.get(), EyePullDownPlayer.get(), MouthPullDownPlayer.get(),
          &EyeUpPullDownPlayer, &EyeDownPullDownPlayer, &MouthUpPullDownPlayer, &MouthDownPullDownPlayer,
          FingerPullDown.get(),
          buttons_of({&BackBtn1, &StatusBtn1, &EquipmentBtn1, &StoreBtn1, &adbtn})};
}

std::array<LevelWatch, 3> PullDownMachineManager::watches() {
  // These levels drive torso, arms and legs in that order; the walking level is not watched. The
  // cast in each callback holds because the controller passes the same object that built the list.
  auto& w = engine().context().get<PullDownWatches>();
  return {LevelWatch{keys::PullDownLevel, &w.plPrfInt,
                     [](engine::Behaviour& b) { static_cast<PullDownMachineManager&>(b).pullDownManage(); }},
          LevelWatch{keys::DumbbellLevel, &w.dmbPrfInt,
                     [](engine::Behaviour& b) { static_cast<PullDownMachineManager&>(b).dumbbellManage(); }},
          LevelWatch{keys::BikingLevel, &w.cyclPrfInt,
                     [](engine::Behaviour& b) { static_cast<PullDownMachineManager&>(b).cyclManage(); }}};
}

// The handle, the weight and the character get their pulling controllers
// at the first pull after a scene load or a machine change.
void PullDownMachineManager::before_exercise() {
  // hold_step calls this on every held frame, so the handle's parent serves as the mark: once its
  // animator has a controller, nothing more is done. If that parent or its animator is absent, the
  // weight and the character get no controller here either.
  engine::SceneObject* handle_parent = PullDownHendel ? PullDownHendel->parent() : nullptr;
  if (handle_parent == nullptr || handle_parent->animator() == nullptr || handle_parent->animator()->has_controller()) return;
  engine().assign_controller_copy(*handle_parent->animator(), "Handle");
  if (BlackWaight && BlackWaight->animator() != nullptr) engine().assign_controller_copy(*BlackWaight->animator(), "BlackWait");
  if (PullDownPlayer && PullDownPlayer->animator() != nullptr)
    engine().assign_controller_copy(*PullDownPlayer->animator(), "CharacterRunningCycle1");
}

void PullDownMachineManager::animate(Moment moment) {
  // Gate closed, out of stamina and released all mean off, so the three parts stop together
  // whichever way a pull ends.
  const bool on = moment == Moment::exercising;
  for (const auto* part : {&PullDownPlayer, &PullDown, &BlackWaight}) scene::set_animation(part->get(), on);
}

TierPictures PullDownMachineManager::tier_pictures() {
  // The middle group stays empty; front lists go in the first group and side lists in the third,
  // both in order from 1 to 7.
  return {PullDownPlayer.get(),
          {&CharacterPullDown1, &CharacterPullDown2, &CharacterPullDown3, &CharacterPullDown4, &CharacterPullDown5,
           &CharacterPullDown6, &CharacterPullDown7},
          {},
          {&CharacterPullDownSide1, &CharacterPullDownSide2, &CharacterPullDownSide3, &CharacterPullDownSide4,
           &CharacterPullDownSide5, &CharacterPullDownSide6, &CharacterPullDownSide7}};
}

}  // namespace game
