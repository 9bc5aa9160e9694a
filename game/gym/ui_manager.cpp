// UiManager: gym start-up, the frame in its order, and the answers the
// stations ask of the gym.
#include "game/gym/ui_manager.h"
#include "game/gym/status_upgrades.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/state/advert_calls.h"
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
  // Repair comes first, so the reads below see repaired values. Likewise the default character is
  // saved before changeCharacter runs.
  repair_saved_values(p, engine().log());
  if (p.get_string(keys::CharacterInPlay).empty()) p.set_string(keys::CharacterInPlay, kAndrew);
  invoke_repeating("Sponer", 3, 3);
  PlayerInstance = engine().find_behaviour<game::PlayerManager>();
  PullDownInstance = engine().find_behaviour<game::PullDownMachineManager>();
  if (visible(UiCanvas)) place_bike();
  changeCharacter();
  double_money_reward_ = offer_reward(engine(), Reward::double_money, *this, [this] { AfterXmin(); });
}

// With no bike bought, the first template is placed and saved as the bike in use. Otherwise the
// saved bike is placed and its name is also recorded under PlacedBike.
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
  screens_.scroll_selection_list();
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
    // An index outside the list keeps the picture the scene already has.
    const int bg = p.get_int(keys::BackgroundPicture);
    if (bg >= 0 && bg < static_cast<int>(BgspritesUi.size())) BgUi->image()->picture = BgspritesUi[static_cast<std::size_t>(bg)];
  }
  // Applied even when the colours were never changed in this session, since the tints live on the
  // scene's images and must be set again from the saved numbers.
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
    // Clearing the seconds also keeps the next start from trying to resume the same power.
    p.set_float(keys::PowerSecondsLeft, 0);
    return;
  }
  show_power(last);
}

// The time screen is shown before the lookups, so it stays up even when the result is null. Power
// is replaced only once a copy exists; until then it keeps its earlier handle.
engine::SceneObject* UiManager::show_power(const std::string& power_item) {
  set_active(TimeCanvas, true);
  engine::SceneObject* text = TimeCanvas ? TimeCanvas->find_named("Text") : nullptr;
  if (text == nullptr) return nullptr;
  engine::SceneObject* copy = engine().instantiate(power_item, text);
  if (copy == nullptr) return nullptr;
  // Scale and position are local, so they are measured from the label the copy hangs under.
  copy->set_local_scale({1, 1, 1});
  copy->set_local_position({0, 120, 0});
  Power = copy->handle();
  return copy;
}

void UiManager::celebrate_purchase(std::initializer_list<engine::SceneObject*> items, const char* station_area) {
  // Null items are allowed, because PopIns::start ignores them. The pop-ins also start when the
  // station area is not found; only the sparkle is lost then.
  for (engine::SceneObject* item : items) pop_ins_.start(item);
  engine::SceneObject* area = engine().find(station_area);
  if (area == nullptr) return;
  // The burst is removed after a second, so repeated purchases do not pile bursts up under the
  // area.
  if (engine::SceneObject* burst = engine().instantiate(templates::NewItemBurst, area))
    engine().destroy_after(burst->handle(), 1.0);
}

// The order of the steps matters. The level is held before the level numbers are drawn, so the
// display shows the corrected value, and the upgrade lines are seeded before show_upgrades, so it
// does not meet levels and costs that were never set.
void UiManager::update() {
  // Stepped only while something is popping, so an idle frame skips the delta time lookup.
  if (pop_ins_.running()) pop_ins_.step(engine().delta_time());
  watch_levels();
  hud_.show_money_and_offer();
  screens_.answer_back_key();
  // Nothing below changes the scene's structure until the biking step.
  hud_.show_stamina_and_bars();
  hold_level_at_one();
  hud_.show_level_numbers();
  seed_upgrade_lines(prefs());
  hud_.show_upgrades();
  biking_step();
  outfits_.close_on_touch_beside();
  remember_touch();
}

// The result is null when the screen's handle is empty, so callers have to check it.
engine::SceneObject* UiManager::station_screen(Station station) const {
  switch (station) {
    case Station::biking: return UiCanvas.get();
    case Station::dumbbell: return PlayerCanvas.get();
    case Station::walking: return CyclePlayerCanvas.get();
    case Station::pulldown: return PullDownMachineCanvas.get();
  }
  // Reached only by a value outside the four stations, such as one cast from a bad number.
  return nullptr;
}

// Read from parts_ rather than from the canvas handles. The station's enum value is the array
// index, here and in exercise_gate_open, so the arrays must follow the enum's order.
bool UiManager::screen_shown(Station station) const { return parts_.get().shown[static_cast<std::size_t>(station)]; }

bool UiManager::exercise_gate_open(Station station) const {
  return parts_.get().gate_open[static_cast<std::size_t>(station)];
}

bool UiManager::double_money_indicator_shown() const { return parts_.get().indicator_shown; }

bool UiManager::power_item_shown() const { return parts_.get().time_screen_shown; }

void UiManager::CycleOnStatusBtn() {
  // press_upgrade has changed nothing when it returns false, so a refused press makes no click.
  if (press_upgrade(engine(), UpgradeLine::biking)) click();
}

void UiManager::RunningCycleOnStatusBtn() {
  if (press_upgrade(engine(), UpgradeLine::walking)) click();
}

void UiManager::click() {
  // With no sound player in the scene the click is skipped, and the handlers carry on as usual.
  if (SoundManager* sound = sound_player(engine())) sound->Onbuttonclick();
}

}  // namespace game
