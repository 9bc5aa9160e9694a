/*
 * Keeps both settings as integers in the preferences, where 1 is on and anything else counts as
 * off. The buttons hold no state and are redrawn from there after each change.
 */
#include "game/home/home_sound_settings.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

void SoundSettings::seed_first_run() {
  engine::PreferenceStore& p = engine().prefs();
  // Any non-zero mark ends it here, so later visits keep the player's own choices.
  if (p.get_int(keys::HomeSeeded) != 0) return;
  p.set_int(keys::HomeSeeded, 50);
  p.set_int(keys::Music, 1);
  p.set_int(keys::Sound, 1);
}

void SoundSettings::show() {
  show(keys::Sound, sound_);
  show(keys::Music, music_);
}

void SoundSettings::toggle_sound() { toggle(keys::Sound, sound_); }
void SoundSettings::toggle_music() { toggle(keys::Music, music_); }

void SoundSettings::toggle(const engine::PrefKey& key, const ToggleButton& button) {
  engine::PreferenceStore& p = engine().prefs();
  // A stray 2 shows as off, and one press makes it 1.
  p.set_int(key, p.get_int(key) != 1 ? 1 : 0);
  show(key, button);
}

void SoundSettings::show(const engine::PrefKey& key, const ToggleButton& button) {
  if (button.button && button.button->image() != nullptr)
    button.button->image()->picture = engine().prefs().get_int(key) == 1 ? button.on : button.off;
}

}  // namespace game
