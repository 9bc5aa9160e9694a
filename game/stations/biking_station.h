#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/cached_find.h"
#include "engine/core/object_handle.h"
#include "game/state/scene_paths.h"
#include "game/stations/station_controller.h"

namespace game {

// The biking station: hold to pedal. The gym's own controller is built on
// it, since the biking screen is the gym's first screen; this part knows
// only the station, and asks the gym through GymView.
class BikingStation : public StationController {
 public:
  BikingStation() : StationController(Station::biking) {}

  void changeCharacter();
  void OffAllBtn();
  void OnAllBtn();
  // Body tiers of the biking screen.
  void cycleUpdate();
  void dumbbellUpdate();
  void pulldownUpdate();
  TierPictures tier_pictures() override;

  // The bike in use: the default copy until one is bought.
  engine::SceneObject* bike() const;

  // The biking character and its bars.
  engine::ObjectHandle Character, LevelProcess, StaminaProcess;
  engine::ObjectHandle Eye, Mouth, Face;
  std::string EyeUp, EyeDown, MouthUp, MouthDown;
  std::string andrewFace, ronaldFace, charlieFace, AndrewMouthUp, AndrewMouthDown, CharlieMouthUp, CharlieMouthDown;
  engine::ObjectHandle Finger;
  engine::ObjectHandle DumbellsBtn1, RunningCycleBtn1, BackBtn1, StatusBtn1, EquipmentBtn1, StoreBtn1, AdBtn;
  // Body images of the biking character, in slot order, and the legs' tier lists.
  engine::ObjectHandle Characterbig, Characterbig1, Characterbig2, Characterbig3, Characterbig4, Characterbig5;
  engine::ObjectHandle CharacterHand, CharacterHand1, CharacterHand2, CharacterHand3, CharacterBody, CharacterTshirt;
  std::vector<std::string> Character1, Character2, Character3, Character4, Character5, Character6, Character7;

 protected:
  // The station's share of a gym frame: the exercise step, the level-up
  // (which waits while a control is selected) and the stamina refill.
  void biking_step();

  StationParts resolve_parts() override;
  std::array<LevelWatch, 3> watches() override;
  void animate(Moment moment) override;
  void apply_speed(float speed) override;

 private:
  // Asked every frame while exercising: kept until the scene changes.
  mutable engine::CachedFind bike_found_;
  mutable std::string bike_path_;
  // The first bike, there until one is bought.
  mutable engine::CachedFind default_bike_{scene_paths::kFirstBikeCopy};
};

}  // namespace game
