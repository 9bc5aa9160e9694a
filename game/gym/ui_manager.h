#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/math.h"
#include "engine/core/object_handle.h"
#include "game/gym/double_money_offer.h"
#include "game/gym/gym_hud.h"
#include "game/gym/gym_parts.h"
#include "game/gym/gym_screens.h"
#include "game/gym/level_completion.h"
#include "game/gym/outfit_pickers.h"
#include "game/gym/pop_ins.h"
#include "game/state/reward_offers.h"
#include "game/stations/biking_station.h"
#include "game/stations/gym_view.h"

namespace game {

class PlayerManager;
class PullDownMachineManager;

// The gym scene's controller, a front over the parts that do the work: the
// screen moves and the back key (GymScreens), the heads-up display
// (GymHud), level completion (LevelCompletion), the colour pickers
// (OutfitPickers), double money (DoubleMoneyOffer) and the status upgrades
// (status_upgrades.h). It holds what the scene's content sets on it, starts
// the gym up, runs the frame in its order, and answers the stations'
// questions about the gym. It sits on the biking screen, so it carries that
// station's step.
class UiManager final : public BikingStation, public GymView {
 public:
  static void describe(engine::TypeBuilder<UiManager>& type);

  void awake() override;
  void start() override;
  void update() override;

  // A purchase's moment on the station screen now shown: the new machine (or
  // dumbbell picture) pops in under a sparkle. Changes nothing it bought.
  void celebrate_purchase(std::initializer_list<engine::SceneObject*> items, const char* station_area);

  // Screen moves (buttons).
  void UiOnStatus() { screens_.UiOnStatus(); }
  void UiOnStore() { screens_.UiOnStore(); }
  void UiOnEquipment() { screens_.UiOnEquipment(); }
  void StatusOnStore() { screens_.StatusOnStore(); }
  void StatusOnEquipment() { screens_.StatusOnEquipment(); }
  void StoreOnStatus() { screens_.StoreOnStatus(); }
  void StoreOnEquipment() { screens_.StoreOnEquipment(); }
  void EquipmentOnStatus() { screens_.EquipmentOnStatus(); }
  void EquipmentOnStore() { screens_.EquipmentOnStore(); }
  void OffStatus() { screens_.OffStatus(); }
  void OffEquipment() { screens_.OffEquipment(); }
  void OffStore() { screens_.OffStore(); }
  void OnBack() { screens_.OnBack(); }
  void OnGamingBack() { screens_.OnGamingBack(); }
  void OnCycleCharacter() { screens_.OnCycleCharacter(); }
  void UiOnPlayerCharacter() { screens_.UiOnPlayerCharacter(); }
  void UiOnCycleCharacter() { screens_.UiOnCycleCharacter(); }
  void ONPull() { screens_.ONPull(); }

  // The outfit colour pickers, and applying a chosen colour everywhere.
  void OnTShirtColorBtn() { outfits_.OnTShirtColorBtn(); }
  void OnShortColorBtn() { outfits_.OnShortColorBtn(); }
  void apply_tshirt_colour(int colour) { outfits_.apply_tshirt_colour(colour); }
  void apply_shorts_colour(int colour) { outfits_.apply_shorts_colour(colour); }

  // Double money for a video: the offer, and its after-video operation
  // (the reward dispatch calls it by this name).
  void OnTimeAdBtn() { double_money_.OnTimeAdBtn(); }
  void AfterXmin() { double_money_.AfterXmin(); }

  // The status screen's upgrade buttons.
  void CycleOnStatusBtn();
  void RunningCycleOnStatusBtn();

  // Level completion.
  void Leaderupdate() { completion_.Leaderupdate(); }
  void checkForWorkoutDone() { completion_.checkForWorkoutDone(); }
  void checkForFin() { completion_.checkForFin(); }
  void continueToWorkOut() { completion_.continueToWorkOut(); }
  void continueAfterCharacterComplete() { completion_.continueAfterCharacterComplete(); }
  void Disabale_obj() { completion_.Disabale_obj(); }

  // The screens other controllers read.
  engine::SceneObject* station_screen(Station station) const;
  bool screen_shown(Station station) const override;
  bool exercise_gate_open(Station station) const override;
  bool double_money_indicator_shown() const override;
  bool power_item_shown() const override;
  void level_changed() override { Leaderupdate(); }
  // Shows the time screen (its countdown starts) with a copy of the power
  // item under its label, kept in `Power`; the copy, or null.
  engine::SceneObject* show_power(const std::string& power_item);
  // The button click every handler plays.
  void click();

  // What the scene's content sets, by these names. Screens:
  engine::ObjectHandle UiCanvas, StatusCanvas, StoreCanvas, EquipmentCanvas, PlayerCanvas, CyclePlayerCanvas, TimeCanvas,
      PullDownMachineCanvas, SelectionCanvas, DoubleCoinCanvas, workoutDoneCanvas, characterDoneCanvas;
  engine::ObjectHandle TShirtColorPopUp, ShortColorPopUp;
  engine::ObjectHandle MoneyUiScore, MoneyStoreScore;
  std::vector<std::string> BgspritesUi;
  engine::ObjectHandle BgUi;
  std::vector<engine::Color> TshirtColor, ShortColor;
  engine::ObjectHandle TShirt, TShirtUp, TShirtCyclePlayer, TshirtPullDownPlayer;
  engine::ObjectHandle ShortLeft, ShortRight, ShortRightUp, ShortLeftUp, ShortCyclePlayerLeft, ShortCyclePlayerRight,
      ShortPullDownPlayerLeft, ShortPullDownPlayerRight;
  std::vector<engine::ObjectHandle> TshirtColorObj, ShortColorObj;
  std::vector<std::string> DumbellsSprites;
  engine::ObjectHandle Dumbells, Dumbells1;
  // The objects carrying the walking, dumbbell and pull-down controllers.
  engine::ObjectHandle RunningCycleManager, PlayerManager, PullDownMachineManager;
  engine::ObjectHandle leveltextUi, leveltextStatus1, leveltextStatus2, leveltextStatus3, leveltextStatus4;
  engine::ObjectHandle LevelProcessStatus1, LevelProcessStatus2, LevelProcessStatus3, LevelProcessStatus4;
  engine::ObjectHandle CycleOnStatus, CycleOnStatus1, RunningCycleOnStatus, RunningCycleOnStatus1;
  // The two upgrade buttons: dimmed while a press would be refused.
  engine::ObjectHandle CycleUpgradeBtn, RunningCycleUpgradeBtn;
  engine::ObjectHandle StaminaPoint;
  engine::ObjectHandle uiText, Power;
  engine::ObjectHandle buttonFrontImg;
  engine::ObjectHandle NoCoin, dumblles2;  // made by the store at run time

 protected:
  GymView* ui() override { return this; }

 private:
  // The screen moves need the dumbbell controller to rest its pose.
  friend class GymScreens;

  void place_bike();
  void restore_power_item();

  game::PlayerManager* PlayerInstance = nullptr;
  game::PullDownMachineManager* PullDownInstance = nullptr;
  PopIns pop_ins_;
  KeptGymParts parts_{*this};
  GymHud hud_{*this, parts_};
  GymScreens screens_{*this};
  LevelCompletion completion_{*this};
  OutfitPickers outfits_{*this};
  DoubleMoneyOffer double_money_{*this};
  // Last, so the dispatch forgets AfterXmin before anything it uses goes.
  RewardOffers::Registration double_money_reward_;  // AfterXmin, for the dispatch
};

}  // namespace game
