/*
 * Runs the workout step shared by the stations: show saved values, exercise, refill stamina, level
 * up. Level progress lives in the preferences and is copied to its bar each frame, while stamina
 * is read from and written to its bar image directly. Progress made in one frame therefore reaches
 * the level-up test in the next. Derived stations supply parts, watches and animation through
 * virtual calls, and the constants decide between the hold and the tap path. Timed gates and popup
 * handles keep popups from piling up while a touch is held.
 */
#include "game/stations/station_controller.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/audio/sound_manager.h"
#include "game/state/money.h"
#include "game/state/money_text.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/saturating.h"
#include "game/state/scene_paths.h"
#include "game/state/stamina_points.h"
#include "game/state/template_names.h"

namespace game {

namespace {
using namespace scene;
// A missing bar reads as 0: as stamina that is empty, so no exercise happens, and as level
// progress it is never full.
float fill_of(engine::SceneObject* bar) {
  return bar != nullptr && bar->image() != nullptr ? bar->image()->fill_amount() : 0.0f;
}
// The face is set every frame, nearly always to the picture it shows.
void set_picture(engine::SceneObject* object, const std::string* picture) {
  if (object == nullptr || object->image() == nullptr || picture == nullptr) return;
  if (std::string& shown = object->image()->picture; shown != *picture) shown = *picture;
}
// Order must match fill_with_power, since fill_increment uses one index for both.
constexpr const char* kPowerCopies[4] = {scene_paths::kPower1Copy, scene_paths::kPower2Copy, scene_paths::kPower3Copy,
                                         scene_paths::kPower4Copy};

}  // namespace

// An empty handle still uses up a slot, as null, so users of the array must skip nulls. Handles
// past the seventh are dropped.
std::array<engine::Button*, 7> buttons_of(std::initializer_list<const engine::ObjectHandle*> handles) {
  std::array<engine::Button*, 7> buttons{};
  std::size_t n = 0;
  for (const engine::ObjectHandle* h : handles)
    if (n < buttons.size()) buttons[n++] = *h ? (*h)->button() : nullptr;
  return buttons;
}

void StationController::resolve_kept_parts() {
  parts_ = resolve_parts();
  // A snapshot: hiding the finger later does not change this flag until the parts are resolved
  // again.
  parts_.finger_shown = parts_.finger != nullptr && parts_.finger->shown();
  parts_revision_ = engine().structure_revision();
}

void StationController::switch_buttons(bool interactable) {
  for (engine::Button* button : parts().buttons)
    if (button != nullptr) button->set_interactable(interactable);
}

bool StationController::double_money_on() {
  GymView* u = ui();
  return u != nullptr && u->double_money_indicator_shown();
}

void StationController::rest_face() {
  const StationParts& p = parts();
  set_picture(p.eye, p.eye_rest);
  set_picture(p.mouth, p.mouth_rest);
}

void StationController::effort_face() {
  const StationParts& p = parts();
  set_picture(p.eye, p.eye_effort);
  set_picture(p.mouth, p.mouth_effort);
}

void StationController::show_money() { set_text(parts().money_label, money_text_view(prefs().get_float(keys::Money))); }

const std::array<LevelWatch, 3>& StationController::level_watches() {
  // Built on first use because watches() is virtual and would not reach the derived class from the
  // base constructor.
  if (!watches_) watches_.emplace(watches());
  return *watches_;
}

void StationController::watch_levels() {
  const engine::PreferenceStore& p = prefs();
  for (const LevelWatch& watch : level_watches()) {
    const int stored = p.get_int(watch.level_key);
    // The remembered value is written last, after the body is redrawn and the interface told, so
    // each change is handled once. A watch without a tier update still reports the change.
    if (stored == *watch.remembered) continue;
    if (watch.tier_update != nullptr) watch.tier_update(*this);
    if (GymView* u = ui()) u->level_changed();
    *watch.remembered = stored;
  }
}

void StationController::show_body_for_levels() {
  for (const LevelWatch& watch : level_watches())
    if (watch.tier_update != nullptr) watch.tier_update(*this);
}

// A level below 1 is one no play leaves; it counts as the first level, as a station never levelled does.
void StationController::hold_level_at_one() {
  engine::PreferenceStore& p = prefs();
  // With no marker, even a stored level of 5 goes back to 1. The watches ran earlier in the frame,
  // so they see this change on the next one.
  if (p.get_string(constants_.marker_key).empty() || p.get_int(constants_.level_key) < 1) p.set_int(constants_.level_key, 1);
}

void StationController::show_level_and_bar() {
  const StationParts& parts_now = parts();
  const engine::PreferenceStore& p = prefs();
  set_number(parts_now.level_label, p.get_int(constants_.level_key));
  set_fill(parts_now.level_bar, p.get_float(constants_.fill_key));
}

void StationController::exercise() {
  GymView* u = ui();
  // A selected interface object stops the whole step, leaving buttons, animation and face as the
  // previous frame set them.
  if (u == nullptr || engine().input().selected() != nullptr) return;
  const bool gate_open = u->exercise_gate_open(constants_.station);
  if (constants_.taps) tap_step(gate_open);
  else hold_step(gate_open);
}

void StationController::hold_step(bool gate_open) {
  const engine::Input& input = engine().input();
  // Tested before the touch, so a gate that closes in the middle of a hold still gives the buttons
  // back and stops the animation.
  if (!gate_open) {
    switch_buttons(true);
    animate(Moment::gate_closed);
    rest_face();
    return;
  }
  if (input.touch_held()) {
    switch_buttons(false);
    prefs().set_string(constants_.finger_key, constants_.finger_value);
    if (const StationParts& p = parts(); p.finger_shown) p.finger->set_active(false);
    // Comes before the stamina test and both animate calls, so the controllers are in place
    // whichever branch runs.
    before_exercise();
    if (fill_of(parts().stamina_bar) <= constants_.empty_at) {
      animate(Moment::out_of_stamina);
      rest_face();
      // Without this gate a held touch would raise a popup every frame. The 1.2 seconds equal the
      // popup's lifetime.
      if (!no_stamina_gate_) {
        no_stamina_gate_ = true;
        raise_no_stamina();
        start_task("upwaiter", 1.2, [this] { no_stamina_gate_ = false; });
      }
    } else {
      animate(Moment::exercising);
      effort_face();
      exercise_frame();
    }
  } else if (input.touch_ended()) {
    switch_buttons(true);
    animate(Moment::released);
    rest_face();
  }
}

void StationController::tap_step(bool gate_open) {
  if (!gate_open || !engine().input().touch_began()) return;
  prefs().set_string(constants_.finger_key, constants_.finger_value);
  if (const StationParts& p = parts(); p.finger_shown) p.finger->set_active(false);
  if (fill_of(parts().stamina_bar) <= constants_.empty_at) {
    rest_face();
    // Taps use no timer: a new popup is raised only when no copy is found under the parent.
    const std::string shown_popup = std::string(constants_.no_stamina_parent) + "/" + scene_paths::kNoStaminaCopy;
    if (engine().find(shown_popup) == nullptr) raise_no_stamina();
    return;
  }
  animate(Moment::exercising);
  effort_face();
  exercise_frame();
}

void StationController::exercise_frame() {
  const StationParts& p = parts();
  engine::PreferenceStore& store = prefs();
  // Only the saved progress changes here; show_level_and_bar moves it to the bar on the next
  // frame.
  store.set_float(constants_.fill_key, store.get_float(constants_.fill_key) + fill_increment());
  set_fill(p.stamina_bar, fill_of(p.stamina_bar) - constants_.stamina_cost);
  if (constants_.taps) on_lift();
  const bool doubled = double_money_on();
  add_money(engine(), doubled ? constants_.money_double : constants_.money);
  // Money is added on every call, but the popup is limited: holding shows one per 0.3 seconds,
  // tapping one per lift, and none appears while the no-stamina popup exists.
  if (!no_stamina_popup_ && (constants_.taps || !score_gate_)) raise_score_popup();
}

float StationController::fill_increment() {
  GymView* u = ui();
  if (u == nullptr || !u->power_item_shown()) return constants_.fill_no_power;
  // The lowest-numbered power item found wins if several are present.
  for (std::size_t i = 0; i < 4; ++i)
    if (engine().find(kPowerCopies[i]) != nullptr) return constants_.fill_with_power[i];
  return 0.0f;  // the time screen is up but its power item is gone
}

void StationController::raise_no_stamina() {
  engine::SceneObject* popup = engine().instantiate(templates::NoStamina, engine().require(constants_.no_stamina_parent));
  if (popup == nullptr) return;
  no_stamina_popup_ = popup->handle();
  if (SoundManager* sound = sound_player(engine())) sound->OnNoInternet();
  engine().destroy_after(popup->handle(), 1.2);
}

void StationController::raise_score_popup() {
  engine::SceneObject* popup = engine().instantiate(constants_.score_template, engine().require("DoubleTimerCanvas"));
  if (popup == nullptr) return;
  if (double_money_on()) set_text(popup->child(0), constants_.score_double_label);
  const int x = engine().random().range(-371, 370);
  const int y = engine().random().range(-200, 459);
  popup->set_local_position({static_cast<float>(x), static_cast<float>(y), 0});
  popup->set_local_scale({1, 1, 1});
  engine().destroy_after(popup->handle(), 1.0);
  if (!constants_.taps) {
    score_gate_ = true;
    start_task("scoretextwaiter", 0.3, [this] { score_gate_ = false; });
  }
}

void StationController::refill() {
  GymView* u = ui();
  if (u == nullptr) return;
  const engine::Input& input = engine().input();
  // A tap blocks the refill only on the frame it begins, a hold on all its frames. Being elsewhere
  // overrides both: with the biking screen up and the dumbbell screen hidden, dumbbell stamina
  // refills even during a touch.
  const bool touching = constants_.taps ? input.touch_began() : input.touch_held();
  bool elsewhere = false;
  for (Station other : constants_.refill_other_screens) elsewhere = elsewhere || u->screen_shown(other);
  elsewhere = elsewhere && !u->screen_shown(constants_.refill_own_screen);
  if (!touching || elsewhere) {
    engine::SceneObject* bar = parts().stamina_bar;
    set_fill(bar, fill_of(bar) + constants_.refill);
  }
}

void StationController::level_up_if_full() {
  if (constants_.level_up_needs_no_selection && engine().input().selected() != nullptr) return;
  engine::SceneObject* bar = parts().level_bar;
  // The test is for exactly 1.0, so it relies on the bar stopping at full. Saved progress of
  // 0.9995 plus 0.0012 gives 1.0007, and the excess is not carried over.
  if (fill_of(bar) != 1.0f) return;
  // Saturating, so a level at the integer maximum stays there instead of overflowing.
  const int level = saturating_add(prefs().get_int(constants_.level_key), 1);
  prefs().set_int(constants_.level_key, level);
  set_fill(bar, 0);
  if (constants_.speed_key != nullptr) {
    prefs().set_float(*constants_.speed_key, 1.0f);
    apply_speed(prefs().get_float(*constants_.speed_key));
  }
  if (SoundManager* sound = sound_player(engine())) sound->OnClear();
  if (engine::SceneObject* dust = engine().instantiate(templates::StarDust)) engine().destroy_after(dust->handle(), 1.0);
  prefs().set_int(keys::StaminaPoint,
                  saturating_add(prefs().get_int(keys::StaminaPoint), stamina_points_for_level(level)));
  // The marker must be stored with the new level, or hold_level_at_one would reset it to 1 on the
  // next frame.
  prefs().set_string(constants_.marker_key, constants_.marker_value);
  // Zeroing the bar is not enough: the old saved progress would refill it on the next frame and
  // level up again.
  prefs().delete_key(constants_.fill_key);
}

// The order matters: the bar must be loaded before level_up_if_full tests it, and refill follows
// exercise so that it adds to the stamina left after the cost.
void StationController::hold_station_step() {
  show_money();
  watch_levels();
  hold_level_at_one();
  show_level_and_bar();
  exercise();
  refill();
  level_up_if_full();
  remember_touch();
}

void StationController::remember_touch() {
  const engine::Input& input = engine().input();
  // Sponer runs on its own timer and reads this flag, not the input.
  isTab = input.touch_held() || (constants_.taps && input.touch_began());
}

void StationController::Sponer() {
  // While touched, both kinds of station count as resting only if the no-stamina popup exists.
  // Untouched, a hold station rests at once, but a tap station must also be in its resting pose,
  // since lifts can go on after the tap.
  const bool resting = constants_.taps ? (!isTab ? resting_pose() : no_stamina_popup_exists())
                                       : (!isTab || no_stamina_popup_exists());
  if (resting) createEmojiup();
  else createEmojiDown();
}

void StationController::createEmojiDown() { create_emoji(3, 4); }
void StationController::createEmojiup() { create_emoji(1, 2); }

void StationController::create_emoji(int first, int last) {
  GymView* u = ui();
  // The timer keeps running on other screens, so this test keeps emojis to the station's own
  // screen.
  if (u == nullptr || !u->screen_shown(constants_.station)) return;
  const int n = engine().random().range(first, last);
  engine::SceneObject* emoji = engine().instantiate(templates::EmojiPrefix + std::to_string(n), engine().require(constants_.emoji_parent));
  if (emoji == nullptr) return;
  emoji1 = emoji->handle();
  emoji->set_local_scale({1, 1, 1});
  engine().destroy_after(emoji->handle(), 1.2);
}

}  // namespace game
