#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/behaviour_type.h"
#include "engine/core/engine.h"
#include "engine/core/object_handle.h"
#include "engine/core/scene_object.h"
#include "game/stations/body_defaults.h"
#include "game/stations/body_tiers.h"
#include "game/stations/gym_view.h"
#include "game/stations/station.h"

namespace game {

// The parts of a station screen the shared exercise step works on; each
// controller fills it from its own (differently named) members.
struct StationParts {
  engine::SceneObject* character = nullptr;  // carries the character's animation
  engine::SceneObject* stamina_bar = nullptr;
  engine::SceneObject* level_bar = nullptr;
  engine::SceneObject* money_label = nullptr;
  engine::SceneObject* level_label = nullptr;
  engine::SceneObject* eye = nullptr;
  engine::SceneObject* mouth = nullptr;
  const std::string* eye_rest = nullptr;
  const std::string* eye_effort = nullptr;
  const std::string* mouth_rest = nullptr;
  const std::string* mouth_effort = nullptr;
  engine::SceneObject* finger = nullptr;
  // The buttons a held exercise switches off, in the order they switch.
  std::array<engine::Button*, 7> buttons{};
  bool finger_shown = false;  // worked out with the rest, by parts()
};

// The button parts of `handles` (null for an empty handle or no button), for StationParts::buttons.
std::array<engine::Button*, 7> buttons_of(std::initializer_list<const engine::ObjectHandle*> handles);

// What a level watch compares: a level key and the value this class saw last.
struct LevelWatch {
  const engine::PrefKey& level_key;
  int* remembered;
  void (*tier_update)(engine::Behaviour& self);
};

// The exercise step shared by the four station controllers. Each controller
// runs the phases below in its own order from its frame step, and states
// its real differences through the hooks.
class StationController : public engine::Behaviour {
 public:
  explicit StationController(Station station) : constants_(constants_of(station)) {}

  // Behaviour's own, inline here: the frame step reaches the engine dozens of times a frame.
  engine::Engine& engine() const { return object().engine(); }

  // The emoji every 3 s.
  void Sponer();
  void createEmojiDown();
  void createEmojiup();

  // This station's body family: its slot objects and tier picture lists.
  virtual TierPictures tier_pictures() = 0;

 protected:
  enum class Moment { exercising, out_of_stamina, released, gate_closed };

  // The parts, resolved from the handles once and kept until the scene's
  // structure changes (an object made, destroyed, moved or switched), since
  // only such a change can make a handle answer differently; the exercise
  // step asks for them many times a frame.
  const StationParts& parts() {
    if (engine().structure_revision() != parts_revision_) resolve_kept_parts();
    return parts_;
  }
  virtual StationParts resolve_parts() = 0;
  virtual std::array<LevelWatch, 3> watches() = 0;
  // The watches, made once: their values live as long as the engine.
  const std::array<LevelWatch, 3>& level_watches();
  virtual GymView* ui() = 0;
  // Animations of the machine and character at each moment of the step.
  virtual void animate(Moment moment) = 0;
  void switch_buttons(bool interactable);
  // Dumbbell: the lifting chain of a tap, and the arm's pose for the emoji.
  virtual void on_lift() {}
  virtual bool resting_pose() const { return true; }
  virtual void before_exercise() {}  // pull-down: give the machine its controllers

  // Shows the body tiers of the current levels: a screen set up after a
  // scene load or a character change must not wait for a level to change.
  void show_body_for_levels();
  BodyDefaults& body_defaults() { return body_defaults_; }

  // Phases of the frame step.
  void show_money();
  void watch_levels();
  void hold_level_at_one();
  void show_level_and_bar();
  void exercise();
  void refill();
  void level_up_if_full();
  void remember_touch();
  // The whole step of a hold station (walking, pull-down), in its order.
  void hold_station_step();

  void rest_face();
  void effort_face();
  // The bike, the walking character: their speed after a level-up.
  virtual void apply_speed(float speed) { (void)speed; }

  const StationConstants& constants() const { return constants_; }
  // Inline, as engine() is: the frame step reaches the store dozens of times a frame.
  engine::PreferenceStore& prefs() const { return engine().prefs(); }
  bool double_money_on();
  bool no_stamina_popup_exists() const { return static_cast<bool>(no_stamina_popup_); }

  bool isTab = false;
  engine::ObjectHandle emoji1;

 private:
  void hold_step(bool gate_open);
  void tap_step(bool gate_open);
  void exercise_frame();  // stamina above empty: fill, drain, pay, pop-up
  void raise_no_stamina();
  void raise_score_popup();
  float fill_increment();
  void create_emoji(int first, int last);
  void resolve_kept_parts();

  const StationConstants& constants_;
  BodyDefaults body_defaults_;
  StationParts parts_;
  std::uint64_t parts_revision_ = UINT64_MAX;
  std::optional<std::array<LevelWatch, 3>> watches_;
  engine::ObjectHandle no_stamina_popup_;  // the last no-stamina pop-up made
  bool no_stamina_gate_ = false;           // a pop-up was raised less than 1.2 s ago
  bool score_gate_ = false;                // a score pop-up was raised less than 0.3 s ago
};

// Declares what every station controller has under the same names: the
// character's face and mouth pictures, and the emoji calls.
template <class T>
void describe_station_common(engine::TypeBuilder<T>& t) {
  t.object("Face", &T::Face);
  t.picture("andrewFace", &T::andrewFace).picture("ronaldFace", &T::ronaldFace).picture("charlieFace", &T::charlieFace);
  t.picture("AndrewMouthUp", &T::AndrewMouthUp).picture("AndrewMouthDown", &T::AndrewMouthDown);
  t.picture("CharlieMouthUp", &T::CharlieMouthUp).picture("CharlieMouthDown", &T::CharlieMouthDown);
  t.method("changeCharacter", &T::changeCharacter).method("Sponer", &T::Sponer);
  t.method("createEmojiDown", &T::createEmojiDown).method("createEmojiup", &T::createEmojiup);
}

}  // namespace game
