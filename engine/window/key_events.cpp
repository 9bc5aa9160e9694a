/*
 * Translates SDL keyboard and gamepad events into ControlKey values and feeds them to controls_,
 * which acts on the engine, the shared touch router and the layer it is given. handle() first
 * calls forget(), so controls_ never carries state over from a different engine object. Pads are
 * opened and closed as their device events arrive, with pads_ holding the open handles.
 */
#include "engine/window/key_events.h"

#include <optional>
#include <utility>

namespace engine {

namespace {

std::optional<ControlKey> from_key(const SDL_KeyboardEvent& key) {
  const bool repeat = key.repeat != 0;
  switch (key.keysym.scancode) {
    // A repeat of a held key maps to nothing, so one long hold gives a single key_down; handle()
    // then returns false for the repeats.
    case SDL_SCANCODE_SPACE: return repeat ? std::nullopt : std::optional(ControlKey::touch);
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return repeat ? std::nullopt : std::optional(ControlKey::press);
    // Held, the focus keys move on as the key repeats.
    case SDL_SCANCODE_TAB: return (key.keysym.mod & KMOD_SHIFT) != 0 ? ControlKey::previous : ControlKey::next;
    case SDL_SCANCODE_UP: return ControlKey::up;
    case SDL_SCANCODE_DOWN: return ControlKey::down;
    case SDL_SCANCODE_LEFT: return ControlKey::left;
    case SDL_SCANCODE_RIGHT: return ControlKey::right;
    default: return std::nullopt;
  }
}

std::optional<ControlKey> from_button(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return ControlKey::confirm;
    case SDL_CONTROLLER_BUTTON_B: return ControlKey::back;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return ControlKey::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ControlKey::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ControlKey::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ControlKey::right;
    default: return std::nullopt;
  }
}

}  // namespace

KeyEvents::~KeyEvents() { close_gamepads(); }

// Succeeds even with no pad connected; it fails only when SDL cannot start the subsystem, and a
// later call then tries again. The flag keeps one start matched by one quit.
bool KeyEvents::open_gamepads() {
  if (!gamepads_open_) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    gamepads_open_ = true;
  }
  // Pads already plugged in also arrive as "added" events, handled below.
  return true;
}

void KeyEvents::close_gamepads() {
  // Pads are closed while the subsystem still runs, since quitting it ends their handles. Nulling
  // each slot makes a second call harmless.
  for (auto*& pad : pads_)
    if (pad != nullptr) SDL_GameControllerClose(std::exchange(pad, nullptr));
  if (gamepads_open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  gamepads_open_ = false;
}

void KeyEvents::forget(const Engine& engine) {
  if (engine_ != &engine) controls_ = KeyControls();
  engine_ = &engine;
}

bool KeyEvents::handle(const SDL_Event& event, Engine& engine, TouchRouter& router, TouchLayer* layer) {
  forget(engine);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = from_key(event.key);
      if (!key) return false;
      if (event.type == SDL_KEYDOWN) controls_.key_down(*key, engine, router, layer);
      else if (event.key.repeat == 0) controls_.key_up(*key, engine, router, layer);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto key = from_button(event.cbutton.button);
      if (!key) return false;
      if (event.type == SDL_CONTROLLERBUTTONDOWN) controls_.key_down(*key, engine, router, layer);
      else controls_.key_up(*key, engine, router, layer);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      for (auto*& pad : pads_)
        if (pad == nullptr) {
          // Here `which` is a device index, and the pad takes the first free slot. A failed open
          // leaves the slot null for a later pad; with all eight taken, a ninth is not opened.
          pad = SDL_GameControllerOpen(event.cdevice.which);
          break;
        }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // On removal `which` is an instance id, not the index used for opening, so each open pad is
      // asked for its own id.
      for (auto*& pad : pads_)
        if (pad != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == event.cdevice.which) {
          SDL_GameControllerClose(std::exchange(pad, nullptr));
          // A button held on the pad that went away is let go.
          controls_.key_up(ControlKey::confirm, engine, router, layer);
        }
      return true;
    default: return false;
  }
}

}  // namespace engine
