/*
 * Declares the pull-down station as a thin layer over StationController. The public handles and
 * picture names are registered in describe and gathered by resolve_parts, while the protected
 * overrides supply what the shared frame step asks for. The constructor's only job is to tell the
 * base which station this is.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "game/stations/station_controller.h"

namespace game {

class PlayerManager;

// The pull-down station: hold to pull; the machine, the weight and the handle move with it.
class PullDownMachineManager final : public StationController {
 public:
  PullDownMachineManager() : StationController(Station::pulldown) {}
  static void describe(engine::TypeBuilder<PullDownMachineManager>& type);
  TierPictures tier_pictures() override;

  void awake() override;
  void start() override;
  void update() override;

  void changeCharacter();
  // Both switches act on the buttons gathered by resolve_parts, so a button left out of that list
  // is not affected.
  void OffAllBtn() { switch_buttons(false); }
  void OnAllBtn() { switch_buttons(true); }
  void pullDownManage();
  void dumbbellManage();
  void cyclManage();

  engine::ObjectHandle PullDownPlayer, StaminaProcessPullDownPlayer, LevelProcessPullDownPlayer, MoneyPullDownPlayerScore,
      leveltextPullDownCycle;
  engine::ObjectHandle EyePullDownPlayer, MouthPullDownPlayer, Face, FingerPullDown, BlackWaight, PullDown, PullDownHendel,
      PullDownSit, BgPullDownPlayer;
  // These take five of the seven button slots. hold_step turns them off during a pull and on again
  // at the release or when the gate closes.
  engine::ObjectHandle BackBtn1, StatusBtn1, EquipmentBtn1, StoreBtn1, adbtn;
  // The station parts hold the addresses of these four strings, so the strings must not be moved
  // while those parts are in use.
  std::string EyeUpPullDownPlayer, EyeDownPullDownPlayer, MouthUpPullDownPlayer, MouthDownPullDownPlayer;
  std::string andrewFace, ronaldFace, charlieFace, AndrewMouthUp, AndrewMouthDown, CharlieMouthUp, CharlieMouthDown;
  std::vector<std::string> PullDownHendelSprites, PullDownSitSprites, BgspritesPullDownPlayer;
  // Body images of the pull-down character, in slot order, and the torso's tier
  // lists: front view, and side-on for the biking and walking characters.
  engine::ObjectHandle CharacterPullDownbig, CharacterPullDownbig1, CharacterPullDownHand, CharacterPullDownHand1,
      CharacterPullDownHand2, CharacterPullDownHand3, CharacterPullDownLeg, CharacterPullDownLeg1, CharacterPullDownLeg2,
      CharacterPullDownLeg3, CharacterPullDownLeg4, CharacterPullDownLeg5;
  std::vector<std::string> CharacterPullDown1, CharacterPullDown2, CharacterPullDown3, CharacterPullDown4,
      CharacterPullDown5, CharacterPullDown6, CharacterPullDown7;
  std::vector<std::string> CharacterPullDownSide1, CharacterPullDownSide2, CharacterPullDownSide3,
      CharacterPullDownSide4, CharacterPullDownSide5, CharacterPullDownSide6, CharacterPullDownSide7;

 protected:
  StationParts resolve_parts() override;
  std::array<LevelWatch, 3> watches() override;
  GymView* ui() override { return UiInstance; }
  void animate(Moment moment) override;
  void before_exercise() override;

 private:
  // Found in awake and not owned. While it is null the shared step neither exercises nor refills,
  // and no emoji appears.
  GymView* UiInstance = nullptr;
  PlayerManager* PlayerInstance = nullptr;
};

}  // namespace game
