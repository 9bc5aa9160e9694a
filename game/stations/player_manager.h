#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "game/stations/station_controller.h"

namespace game {

class PullDownMachineManager;

// The dumbbell station: every tap is one lift, with a chain of lifting
// animations kept going by timed tasks.
class PlayerManager final : public StationController {
 public:
  PlayerManager() : StationController(Station::dumbbell) {}
  static void describe(engine::TypeBuilder<PlayerManager>& type);
  TierPictures tier_pictures() override;

  void awake() override;
  void start() override;
  void update() override;

  void changeCharacter();
  void dumbbellUpdate();
  void cycleUpdate();
  void pullDwnUpdate();
  // Back to the rest state: no lifting controller on the character.
  void rest_pose();

  engine::ObjectHandle Player, StaminaProcessPlayer, LevelProcessPlayer, MoneyPlayerScore, leveltextPlayer;
  engine::ObjectHandle EyePlayer, MouthPlayer, Face, FingerPlayer, Playerbig2, BgPlayer;
  std::string EyeUpPlayer, EyeDownPlayer, MouthUpPlayer, MouthDownPlayer;
  std::string andrewFace, ronaldFace, charlieFace, AndrewMouthUp, AndrewMouthDown, CharlieMouthUp, CharlieMouthDown;
  std::vector<std::string> BgspritesPlayer;
  // Body images of the dumbbell character, in slot order, and the arms' tier lists.
  engine::ObjectHandle Playerbig, Playerbig1, Playerbig3, PlayerOnLeg, PlayerOnLeg1, PlayerOnLeg2, PlayerOnLeg3, PlayerOnLeg4,
      PlayerOnLeg5, PlayerBody, PlayerTshirt;
  std::vector<std::string> Player1, Player2, Player3, Player4, Player5, Player6, Player7;
  std::vector<std::string> Playerhand1, Playerhand2, Playerhand3, Playerhand4, Playerhand5, Playerhand6, Playerhand7;

 protected:
  StationParts resolve_parts() override;
  std::array<LevelWatch, 3> watches() override;
  GymView* ui() override { return UiInstance; }
  void animate(Moment moment) override;
  void on_lift() override;
  bool resting_pose() const override;

 private:
  int lift_state() const;  // -1 rest, else the number of the lifting controller
  void move_to(int state);
  void Onclickwaiter();

  GymView* UiInstance = nullptr;
  PullDownMachineManager* PullDownInstance = nullptr;
};

}  // namespace game
