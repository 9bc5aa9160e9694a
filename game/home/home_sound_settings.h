#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_handle.h"
#include "engine/prefs/pref_key.h"

namespace game {

// A settings button whose picture shows whether its setting is on.
struct ToggleButton {
  const engine::ObjectHandle& button;
  const std::string& on;
  const std::string& off;
};

// The sound and music settings: both switched on for a first run, each
// toggled by its button (without a click), the buttons showing them.
class SoundSettings final {
 public:
  SoundSettings(engine::Behaviour& owner, ToggleButton sound, ToggleButton music)
      : owner_(owner), sound_(sound), music_(music) {}

  // A first run (or the first after the roster starts over) turns both on.
  void seed_first_run();
  void show();
  void toggle_sound();
  void toggle_music();

 private:
  engine::Engine& engine() const { return owner_.engine(); }
  void toggle(const engine::PrefKey& key, const ToggleButton& button);
  void show(const engine::PrefKey& key, const ToggleButton& button);

  engine::Behaviour& owner_;
  ToggleButton sound_, music_;
};

}  // namespace game
