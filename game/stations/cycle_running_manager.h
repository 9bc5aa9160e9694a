/*
 * Declares the controller of the walking screen, which supplies the scene objects, watched levels
 * and animation that the shared station base works with. It holds picture lists for the legs only;
 * arms and torso borrow theirs from the dumbbell and pull-down controllers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/cached_find.h"
#include "game/state/scene_paths.h"
#include "game/stations/station_controller.h"

namespace game {

// The header holds only pointers to these two, so their full definitions are needed just in the
// .cpp.
class PlayerManager;
class PullDownMachineManager;

// The walking station: hold to walk on the treadmill.
class CycleRunningManager final : public StationController {
 public:
  CycleRunningManager() : StationController(Station::walking) {}
  static void describe(engine::TypeBuilder<CycleRunningManager>& type);
  TierPictures tier_pictures() override;

  void awake() override;
  void start() override;
  void update() override;

  void changeCharacter();
  void OffAllBtn() { switch_buttons(false); }
  void OnAllBtn() { switch_buttons(true); }
  void walkingUpdate();
  void dumbbellUpdate();
  void pulldownUpdate();

  engine::ObjectHandle CyclePlayer, StaminaProcessCyclePlayer, LevelProcessCyclePlayer, MoneyCyclePlayerScore,
      leveltextRunningCycle;
  engine::ObjectHandle EyeCyclePlayer, MouthCyclePlayer, Face, FingerCycleRunnig, CycleHendel, BgCyclePlayer;
  engine::ObjectHandle DumbellsBtn1, RunningCycleBtn1, BackBtn1, StatusBtn1, EquipmentBtn1, StoreBtn1, Adbtn;
  std::string EyeUpCyclePlayer, EyeDownCyclePlayer, MouthUpCyclePlayer, MouthDownCyclePlayer;
  // The sources changeCharacter copies from; it leaves them unchanged and writes only the two
  // current mouth strings above.
  std::string andrewFace, ronaldFace, charlieFace, AndrewMouthUp, AndrewMouthDown, CharlieMouthUp, CharlieMouthDown;
  std::vector<std::string> CycleHendelSprites, BgspritesCyclePlayer;
  // Body images of the walking character, in slot order, and the walking legs' tier lists.
  engine::ObjectHandle CharacterCyclebig, CharacterCyclebig1, CharacterCyclebig2, CharacterCyclebig3, CharacterCyclebig4,
      CharacterCyclebig5, CharacterCycleHand, CharacterCycleHand1, CharacterCycleHand2, CharacterCycleHand3,
      CharacterCycleBody, CharacterCycleTShirt;
  // One list per tier: CharacterCycle1 serves levels 6 to 10, CharacterCycle4 levels 21 to 30.
  std::vector<std::string> CharacterCycle1, CharacterCycle2, CharacterCycle3, CharacterCycle4, CharacterCycle5,
      CharacterCycle6, CharacterCycle7;

 protected:
  StationParts resolve_parts() override;
  std::array<LevelWatch, 3> watches() override;
  GymView* ui() override { return UiInstance; }
  void animate(Moment moment) override;
  void apply_speed(float speed) override;

 private:
  // The treadmill in use, asked every frame while walking: kept until the scene changes.
  engine::SceneObject* treadmill();
  // This cache has a fixed path, while treadmill_found_ is asked with a path built from the
  // equipped name.
  engine::CachedFind default_treadmill_{scene_paths::kFirstTreadmillCopy};
  engine::CachedFind treadmill_found_;
  std::string treadmill_path_;

  // Found in awake and not owned here; all three are null until then, and so is what ui() returns.
  GymView* UiInstance = nullptr;
  PlayerManager* PlayerInstance = nullptr;
  PullDownMachineManager* PullDownInstance = nullptr;
};

}  // namespace game
