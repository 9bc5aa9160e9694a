#pragma once

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/key_controls.h"
#include "engine/core/touch_layer.h"
#include "engine/core/touch_router.h"

namespace engine {

// The keyboard's and the gamepads' events as the game's controls: Space and
// A the touch, Tab/Shift+Tab, the arrows and the D-pad the focus, Enter and A
// the press, B the back key (Escape is decoded with the touch). Gamepads
// come and go while the game runs.
class KeyEvents final {
 public:
  KeyEvents() = default;
  ~KeyEvents();
  KeyEvents(const KeyEvents&) = delete;
  KeyEvents& operator=(const KeyEvents&) = delete;

  // Opens the game-controller system and every pad already plugged in; pads
  // plugged in later arrive as events. False when there is none to open.
  bool open_gamepads();

  // True when the event was a control key or a gamepad's.
  bool handle(const SDL_Event& event, Engine& engine, TouchRouter& router, TouchLayer* layer);

  // What the focus mark is drawn around, or null.
  SceneObject* focused(const Engine& engine, const TouchLayer* layer) const { return controls_.focused(engine, layer); }
  // The window lost focus: a key held now is released elsewhere (the touch
  // router has let go of its touch already).
  void cancel() { controls_.let_go(); }
  // A new game (a relaunch): the focus was an object of the old one.
  void forget(const Engine& engine);

 private:
  void close_gamepads();

  KeyControls controls_;
  const Engine* engine_ = nullptr;
  bool gamepads_open_ = false;
  static constexpr int kMaxPads = 8;
  SDL_GameController* pads_[kMaxPads] = {};
};

}  // namespace engine
