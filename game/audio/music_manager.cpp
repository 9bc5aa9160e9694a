/*
 * Plays one looping track for the whole run. awake keeps a single controller, start builds its
 * audio output and sets it playing, and update follows the saved Music setting every frame.
 */
#include "game/audio/music_manager.h"

#include "engine/core/engine.h"
#include "engine/core/single_instance.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

void MusicManager::describe(engine::TypeBuilder<MusicManager>& t) { t.text("gameMusic", &MusicManager::gameMusic); }

// As with the sound player, the first scene's track plays on across loads.
void MusicManager::awake() {
  if (!engine::SingleInstance<MusicManager>::claim(*this)) engine().destroy(&object());
}

void MusicManager::start() {
  engine().keep_across_loads(object());
  engine::AudioOutput& output = object().add_audio();
  output.loop = true;
  output.play_on_start = true;
  output.set_volume(0.4f);
  output.clip = gameMusic;
  output.play();
  engine().audio_players().name_player("music", object().handle());
}

void MusicManager::update() {
  // Only a saved 1 means on; with other values the track runs on at volume 0, so switching back
  // picks it up further along.
  if (engine::AudioOutput* output = object().audio())
    output->set_volume(engine().prefs().get_int(keys::Music) == 1 ? 0.4f : 0.0f);
}

}  // namespace game
