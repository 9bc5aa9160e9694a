#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/object_handle.h"
#include "engine/core/touch_layer.h"
#include "engine/core/touch_router.h"

namespace engine {

class Engine;
class SceneObject;

// What a key or a gamepad button does, whatever device it came from.
enum class ControlKey {
  touch,     // Space: the touch, landing on no control (a station's hold)
  press,     // Enter: presses the focused button
  confirm,   // the gamepad's A: presses the focused button, else is the touch
  back,      // Escape, the gamepad's B
  next,      // Tab
  previous,  // Shift+Tab
  up, down, left, right,  // the arrows, the D-pad
};

// Names scripts use: keys "Space", "Enter", "Escape", "Tab", "ShiftTab", "Up",
// "Down", "Left", "Right"; gamepad buttons "A", "B", "DPadUp", "DPadDown",
// "DPadLeft", "DPadRight".
std::optional<ControlKey> key_named(std::string_view name);
std::optional<ControlKey> gamepad_button_named(std::string_view name);

// Play without a pointer: a focus that moves between the buttons the player
// can reach on the screen in view (shown, switched on, on the canvas, not
// under a pop-up, a blocker or an overlay), and keys that press it, hold the
// touch or go back. Everything goes through the touch router, so overlays
// see keys first, as they see touches.
class KeyControls final {
 public:
  // A key or button went down or up, between frames.
  void key_down(ControlKey key, Engine& engine, TouchRouter& router, TouchLayer* layer);
  void key_up(ControlKey key, Engine& engine, TouchRouter& router, TouchLayer* layer);

  // The focused button, or null when nothing is focused or it can no longer
  // be reached (hidden, switched off, covered).
  SceneObject* focused(const Engine& engine, const TouchLayer* layer) const;
  void clear_focus() { focus_.reset(); }
  // Forgets a key held down, whose release will not come (the touch it began
  // was cancelled with the router's).
  void let_go() { held_ = Held::none; }

  // The buttons the focus can reach, in reading order (top row first).
  static std::vector<SceneObject*> reachable_buttons(const Engine& engine, const TouchLayer* layer);

 private:
  enum class Held { none, touch, press };
  void move_focus(ControlKey key, const Engine& engine, const TouchLayer* layer);
  void begin_press(Engine& engine, TouchRouter& router, TouchLayer* layer);

  ObjectHandle focus_;
  Held held_ = Held::none;  // what the key now down began
  ControlKey held_key_ = ControlKey::touch;
  Vec2 pressed_at_;
};

}  // namespace engine
