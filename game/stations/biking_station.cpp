/*
 * Supplies what is particular to the biking station: its frame step, its scene parts, its level
 * watches and its animations. The frame step exercises, then levels up, then refills. Saved keys
 * decide which bike is in use, and it is looked up anew whenever it is animated or its speed is
 * set. The level watches lead to the body updates for legs, arms and torso.
 */
#include "game/stations/biking_station.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/stations/body_tiers.h"
#include "game/stations/character_looks.h"

namespace game {

namespace {

using namespace scene;

// The level watch values of this station: process-wide, from 0.
struct BikingWatches {
  int cyclePrfInt = 0, dmblPrfInt = 0, pulldwnPrfInt = 0;
};

}  // namespace

void BikingStation::biking_step() {
  exercise();
  level_up_if_full();
  refill();
  // Checked only on a frame where a touch begins; a character that already has a controller keeps
  // it.
  if (engine().input().touch_began())
    if (Character && Character->animator() != nullptr && !Character->animator()->has_controller())
      engine().assign_controller_copy(*Character->animator(), "Character");
}

StationParts BikingStation::resolve_parts() {
  // Filled by position, so the two nulls keep the later parts in their places. The eye and mouth
  // pictures go in by address, not as copies.
  return {Character.get(), StaminaProcess.get(), LevelProcess.get(), nullptr, nullptr, Eye.get(), Mouth.get(),
          &EyeUp, &EyeDown, &MouthUp, &MouthDown, Finger.get(),
          buttons_of({&DumbellsBtn1, &RunningCycleBtn1, &BackBtn1, &StatusBtn1, &EquipmentBtn1, &StoreBtn1, &AdBtn})};
}

std::array<LevelWatch, 3> BikingStation::watches() {
  // The watches point into the run's context, so the values outlast this station object.
  auto& w = engine().context().get<BikingWatches>();
  // The callbacks capture nothing and cast without a check, so these watches must be run only with
  // a BikingStation.
  return {LevelWatch{keys::BikingLevel, &w.cyclePrfInt, [](engine::Behaviour& b) { static_cast<BikingStation&>(b).cycleUpdate(); }},
          LevelWatch{keys::DumbbellLevel, &w.dmblPrfInt,
                     [](engine::Behaviour& b) { static_cast<BikingStation&>(b).dumbbellUpdate(); }},
          LevelWatch{keys::PullDownLevel, &w.pulldwnPrfInt,
                     [](engine::Behaviour& b) { static_cast<BikingStation&>(b).pulldownUpdate(); }}};
}

engine::SceneObject* BikingStation::bike() const {
  engine::PreferenceStore& p = engine().prefs();
  // Until a bike is bought the marker is empty, and BikeInUse is not consulted.
  if (p.get_string(keys::BikeBought).empty()) return default_bike_.get(engine());
  // A placed copy is named after its template plus a suffix: "Cycle-2" is sought as
  // "Cycle-2(Clone)". The member string is refilled in place, so its storage can be reused.
  bike_path_.assign(p.get_string(keys::BikeInUse)).append("(Clone)");
  return bike_found_.find(engine(), bike_path_);
}

void BikingStation::animate(Moment moment) {
  switch (moment) {
    case Moment::exercising:
      set_animation(Character.get(), true);
      set_animation(bike(), true);
      break;
    case Moment::out_of_stamina:
    case Moment::released:
      set_animation(Character.get(), false);
      set_animation(bike(), false);
      break;
    case Moment::gate_closed:
      set_animation(Character.get(), false);
      set_animation(default_bike_.get(engine()), false);
      break;
  }
}

void BikingStation::apply_speed(float speed) {
  // Bike and rider get the same speed so their movements keep pace; a missing one is skipped.
  set_animation_speed(bike(), speed);
  set_animation_speed(Character.get(), speed);
}

void BikingStation::OffAllBtn() { switch_buttons(false); }
void BikingStation::OnAllBtn() { switch_buttons(true); }

void BikingStation::changeCharacter() {
  change_character(engine(), {Face, Mouth, andrewFace, ronaldFace, charlieFace, AndrewMouthUp, AndrewMouthDown,
                              CharlieMouthUp, CharlieMouthDown, MouthUp, MouthDown});
}

// Body tiers come with their own change; the watches already call them.
void BikingStation::cycleUpdate() {
  // Objects are passed by position, so reordering them changes which one stands at each index.
  apply_body_tier(engine(), BodyUpdate::biking_legs,
                  {Characterbig.get(), Characterbig1.get(), Characterbig2.get(), Characterbig3.get(), Characterbig4.get(),
                   Characterbig5.get()}, body_defaults());
}
void BikingStation::dumbbellUpdate() {
  apply_body_tier(engine(), BodyUpdate::biking_arms,
                  {CharacterHand.get(), CharacterHand1.get(), CharacterHand2.get(), CharacterHand3.get()}, body_defaults());
}
void BikingStation::pulldownUpdate() {
  apply_body_tier(engine(), BodyUpdate::biking_torso, {CharacterBody.get(), CharacterTshirt.get()}, body_defaults());
}

TierPictures BikingStation::tier_pictures() {
  // These are addresses of the station's own pictures, so the result must not outlive the station.
  return {Character.get(),
          {&Character1, &Character2, &Character3, &Character4, &Character5, &Character6, &Character7},
          {}};
}

}  // namespace game
