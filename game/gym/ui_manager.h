#pragma once

#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/math.h"
#include "engine/core/object_handle.h"
#include "game/gym/pop_ins.h"
#include "game/state/reward_offers.h"
#include "game/stations/biking_station.h"
#include "game/stations/gym_view.h"

namespace game {

class PlayerManager;
class PullDownMachineManager;

// The gym scene's controller: start-up, screen moves, the heads-up texts
// and bars all screens share, the back key and the level-completion checks.
// It sits on the biking screen, so it carries that station's step, and it
// answers the stations' questions about the gym.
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
  void UiOnStatus();
  void UiOnStore();
  void UiOnEquipment();
  void StatusOnStore();
  void StatusOnEquipment();
  void StoreOnStatus();
  void StoreOnEquipment();
  void EquipmentOnStatus();
  void EquipmentOnStore();
  void OffStatus();
  void OffEquipment();
  void OffStore();
  void OnBack();
  void OnGamingBack();
  void OnCycleCharacter();
  void UiOnPlayerCharacter();
  void UiOnCycleCharacter();
  void ONPull();

  // The outfit colour pickers, and applying a chosen colour everywhere.
  void OnTShirtColorBtn();
  void OnShortColorBtn();
  void apply_tshirt_colour(int colour);
  void apply_shorts_colour(int colour);

  // Double money for a video: the offer, and its after-video operation.
  void OnTimeAdBtn();
  void AfterXmin();

  // The status screen's upgrade buttons.
  void CycleOnStatusBtn();
  void RunningCycleOnStatusBtn();

  // Level completion.
  void Leaderupdate();
  void checkForWorkoutDone();
  void checkForFin();
  void continueToWorkOut();
  void continueAfterCharacterComplete();
  void Disabale_obj();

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

  // Screens.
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
  PopIns pop_ins_;
  RewardOffers::Registration double_money_reward_;  // AfterXmin, for the dispatch
  void show_hud();
  void answer_back_key();
  void count_interstitial();
  void show_screen_over(engine::ObjectHandle hide, engine::ObjectHandle show);
  void scroll(const char* list_path, engine::Vec3 position);
  void destroy_store_popups();
  void place_bike();
  void restore_power_item();
  void click();

  class PlayerManager* PlayerInstance = nullptr;
  class PullDownMachineManager* PullDownInstance = nullptr;
  engine::ObjectHandle objToEnable, ChrToEnable;
  int requiredInt = 50;
  // What the stations and the heads-up display reach many times a frame:
  // the screens' shown state and the objects the heads-up texts and bars
  // are set on. Only a change of the scene's structure (an object made,
  // destroyed, moved or switched) can change any of it, so it is worked out
  // once per change.
  struct GymParts {
    std::array<bool, 4> shown{};      // each station's screen, by Station
    std::array<bool, 4> gate_open{};  // exercise_gate_open, by Station
    engine::SceneObject* offer = nullptr;      // the double-money offer button
    engine::SceneObject* indicator = nullptr;  // and its running indicator beside it
    bool indicator_shown = false;
    bool time_screen_shown = false;  // a power item's countdown
    engine::SceneObject* store_slot = nullptr;  // the store's pop-up slot, hidden while no pop-up is up
    engine::SceneObject *stamina_points = nullptr, *countdown = nullptr, *money_ui = nullptr, *money_store = nullptr;
    // The level bars and level numbers of the biking screen and the status
    // screen, each with the key it shows, in the order they are set.
    std::array<std::pair<engine::SceneObject*, const engine::PrefKey*>, 5> level_bars{}, level_numbers{};
    // The upgrade levels on the status screen.
    std::array<std::pair<engine::SceneObject*, const engine::PrefKey*>, 4> upgrade_numbers{};
  };
  const GymParts& gym_parts() const {
    if (engine().structure_revision() != parts_revision_) resolve_gym_parts();
    return gym_parts_;
  }
  void resolve_gym_parts() const;
  bool gate_closed_by_overlay() const;
  mutable std::uint64_t parts_revision_ = UINT64_MAX;
  mutable GymParts gym_parts_;
};

}  // namespace game
