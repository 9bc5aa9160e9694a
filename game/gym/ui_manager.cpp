// UiManager: gym start-up, the shared heads-up display and the back key.
#include "game/gym/ui_manager.h"
#include "game/gym/status_upgrades.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/state/advert_calls.h"
#include "game/state/boost_timers.h"
#include "game/state/money_text.h"
#include "game/state/power_items.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/template_names.h"
#include "game/state/saved_values.h"
#include "game/state/roster.h"
#include "game/stations/machine_placement.h"
#include "game/stations/player_manager.h"
#include "game/stations/pull_down_machine_manager.h"

namespace game {

using namespace scene;

void UiManager::awake() {
  engine::PreferenceStore& p = prefs();
  repair_saved_values(p, engine().log());
  if (p.get_string(keys::CharacterInPlay).empty()) p.set_string(keys::CharacterInPlay, kAndrew);
  invoke_repeating("Sponer", 3, 3);
  PlayerInstance = engine().find_behaviour<class PlayerManager>();
  PullDownInstance = engine().find_behaviour<class PullDownMachineManager>();
  if (visible(UiCanvas)) place_bike();
  changeCharacter();
}

void UiManager::place_bike() {
  engine::PreferenceStore& p = prefs();
  const bool none_bought = p.get_string(keys::BikeBought).empty();
  place_machine(engine(), none_bought ? std::string(templates::FirstBike) : p.get_string(keys::BikeInUse), kBikeSlot);
  if (none_bought) p.set_string(keys::BikeInUse, templates::FirstBike);
  else p.set_string(keys::PlacedBike, p.get_string(keys::BikeInUse));
}

void UiManager::start() {
  engine::PreferenceStore& p = prefs();
  set_active(buttonFrontImg, false);
  scroll("SelectionCanvas/SafeArea/Scrollsnap/Container", {-2.75f, -330, 0});
  start_task("iswaitBannerads", 1.5, [this] { show_banner(engine()); });
  set_active(Finger, p.get_string(keys::BikingExercised).empty());
  if (p.get_float(keys::PowerSecondsLeft) > 0) restore_power_item();
  const float speed = p.get_string(keys::StatusUpgraded).empty() ? 1.0f : p.get_float(keys::BikingAnimationSpeed);
  set_animation_speed(Character.get(), speed);
  set_animation_speed(bike(), speed);
  const int dumbbell = p.get_int(keys::DumbbellPicture);
  show_picture(engine(), Dumbells.get(), DumbellsSprites, dumbbell, true);
  show_picture(engine(), Dumbells1.get(), DumbellsSprites, dumbbell, true);
  if (BgUi && BgUi->image() != nullptr) {
    const int bg = p.get_int(keys::BackgroundPicture);
    if (bg >= 0 && bg < static_cast<int>(BgspritesUi.size())) BgUi->image()->picture = BgspritesUi[static_cast<std::size_t>(bg)];
  }
  apply_tshirt_colour(p.get_int(keys::TShirtColour));
  apply_shorts_colour(p.get_int(keys::ShortsColour));
  show_body_for_levels();
}

// A power left running when the game last left the gym comes back. A
// "Timer" without a known power item is a damaged save: it is dropped, so
// no station is left filling at zero under an empty time screen.
void UiManager::restore_power_item() {
  engine::PreferenceStore& p = prefs();
  const std::string last = p.get_string(keys::LastPowerItem);
  if (!is_power_item(last)) {
    engine().log().warn("a running power without a known item (\"" + last + "\") is not resumed");
    p.set_float(keys::PowerSecondsLeft, 0);
    return;
  }
  show_power(last);
}

engine::SceneObject* UiManager::show_power(const std::string& power_item) {
  set_active(TimeCanvas, true);
  engine::SceneObject* text = TimeCanvas ? TimeCanvas->find_named("Text") : nullptr;
  if (text == nullptr) return nullptr;
  engine::SceneObject* copy = engine().instantiate(power_item, text);
  if (copy == nullptr) return nullptr;
  copy->set_local_scale({1, 1, 1});
  copy->set_local_position({0, 120, 0});
  Power = copy->handle();
  return copy;
}

namespace {

void tint_all(std::initializer_list<const engine::ObjectHandle*> images, const std::vector<engine::Color>& colors, int index) {
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  for (const auto* h : images)
    if (*h && (*h)->image() != nullptr) (*h)->image()->tint = colors[static_cast<std::size_t>(index)];
}

// Exactly the chosen item's mark (its child 1) is shown.
void mark_chosen(const std::vector<engine::ObjectHandle>& items, std::size_t palette_size, int chosen) {
  for (std::size_t i = 0; i < items.size() && i < palette_size; ++i)
    if (engine::SceneObject* mark = child(items[i].get(), 1)) mark->set_active(static_cast<int>(i) == chosen);
}

}  // namespace

void UiManager::apply_tshirt_colour(int colour) {
  tint_all({&TShirt, &TShirtUp, &TShirtCyclePlayer, &TshirtPullDownPlayer}, TshirtColor, colour);
  mark_chosen(TshirtColorObj, TshirtColor.size(), colour);
}

void UiManager::apply_shorts_colour(int colour) {
  tint_all({&ShortLeft, &ShortRight, &ShortRightUp, &ShortLeftUp, &ShortCyclePlayerLeft, &ShortCyclePlayerRight,
            &ShortPullDownPlayerLeft, &ShortPullDownPlayerRight},
           ShortColor, colour);
  mark_chosen(ShortColorObj, ShortColor.size(), colour);
}

void UiManager::celebrate_purchase(std::initializer_list<engine::SceneObject*> items, const char* station_area) {
  for (engine::SceneObject* item : items) pop_ins_.start(item);
  engine::SceneObject* area = engine().find(station_area);
  if (area == nullptr) return;
  if (engine::SceneObject* burst = engine().instantiate(templates::NewItemBurst, area))
    engine().destroy_after(burst->handle(), 1.0);
}

void UiManager::update() {
  if (pop_ins_.running()) pop_ins_.step(engine().delta_time());
  watch_levels();
  show_hud();
  answer_back_key();
  engine::PreferenceStore& p = prefs();
  // Nothing below changes the scene's structure until the biking step.
  const GymParts& g = gym_parts();
  set_number(g.stamina_points, p.get_int(keys::StaminaPoint));
  for (const auto& [bar, key] : g.level_bars) set_fill(bar, p.get_float(*key));
  hold_level_at_one();
  for (const auto& [label, key] : g.level_numbers) set_number(label, p.get_int(*key));
  if (p.get_string(keys::StatusUpgraded).empty()) {
    p.set_int(keys::BikingUpgradeLevel, 2);
    p.set_int(keys::BikingUpgradeCost, 1);
    p.set_int(keys::WalkingUpgradeLevel, 2);
    p.set_int(keys::WalkingUpgradeCost, 1);
  }
  for (const auto& [label, key] : g.upgrade_numbers) set_number(label, p.get_int(*key));
  if (visible(StatusCanvas)) {
    set_interactable({&CycleUpgradeBtn}, can_upgrade(p, UpgradeLine::biking));
    set_interactable({&RunningCycleUpgradeBtn}, can_upgrade(p, UpgradeLine::walking));
  }

  biking_step();
  // A touch beside the colour pickers closes them.
  const engine::Input& input = engine().input();
  if (input.touch_began() && input.selected() == nullptr) {
    set_active(TShirtColorPopUp, false);
    set_active(ShortColorPopUp, false);
  }
  remember_touch();
}

void UiManager::show_hud() {
  const float timer = engine().context().get<BoostTimers>().double_money;
  engine::SceneObject* offer = gym_parts().offer;
  engine::SceneObject* indicator = gym_parts().indicator;
  if (timer > 0) {
    set_text(gym_parts().countdown, rounded_whole(timer) + " Sec");
    if (offer != nullptr) offer->set_active(false);
    if (indicator != nullptr) indicator->set_active(true);
  } else {
    set_text(gym_parts().countdown, "0 Sec");
    if (offer != nullptr) offer->set_active(true);
    if (indicator != nullptr) indicator->set_active(false);
  }
  // Asked again: switching the offer may have changed the scene.
  const GymParts& g = gym_parts();
  const std::string_view money = money_text_view(prefs().get_float(keys::Money));
  set_text(g.money_ui, money);
  set_text(g.money_store, money);
  if (!NoCoin)
    if (engine::SceneObject* slot = g.store_slot) slot->set_active(false);
}

void UiManager::answer_back_key() {
  if (!engine().input().back_released()) return;
  const bool done = visible(workoutDoneCanvas) || visible(characterDoneCanvas);
  const bool overlay = visible(StatusCanvas) || visible(EquipmentCanvas) || visible(StoreCanvas);
  if (visible(UiCanvas) && !overlay && !visible(SelectionCanvas) && !done) OnGamingBack();
  else if ((visible(PlayerCanvas) || visible(CyclePlayerCanvas) || visible(PullDownMachineCanvas)) && !overlay && !done)
    OnGamingBack();
  else if (visible(StatusCanvas) && !done) OffStatus();
  else if (visible(EquipmentCanvas) && !done) OffEquipment();
  else if (visible(StoreCanvas) && !done) OffStore();
  else if (visible(SelectionCanvas) && !done) OnBack();
}

engine::SceneObject* UiManager::station_screen(Station station) const {
  switch (station) {
    case Station::biking: return UiCanvas.get();
    case Station::dumbbell: return PlayerCanvas.get();
    case Station::walking: return CyclePlayerCanvas.get();
    case Station::pulldown: return PullDownMachineCanvas.get();
  }
  return nullptr;
}

bool UiManager::screen_shown(Station station) const { return gym_parts().shown[static_cast<std::size_t>(station)]; }

bool UiManager::exercise_gate_open(Station station) const {
  return gym_parts().gate_open[static_cast<std::size_t>(station)];
}

bool UiManager::double_money_indicator_shown() const { return gym_parts().indicator_shown; }

bool UiManager::power_item_shown() const { return gym_parts().time_screen_shown; }

void UiManager::click() {
  if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
}

}  // namespace game
