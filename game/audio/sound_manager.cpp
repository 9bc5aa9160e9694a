#include "game/audio/sound_manager.h"

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {

// The instances are the process-wide players; they live in the run's context.
struct AudioPlayers {
  engine::ObjectHandle sound, music;
};


}  // namespace

SoundManager* sound_player(engine::Engine& engine) {
  engine::SceneObject* object = engine.context().get<AudioPlayers>().sound.get();
  return object != nullptr ? object->behaviour<SoundManager>() : nullptr;
}

void SoundManager::describe(engine::TypeBuilder<SoundManager>& t) {
  t.text("buttonclickclip", &SoundManager::buttonclickclip)
      .text("GetItem", &SoundManager::GetItem)
      .text("NoInternet", &SoundManager::NoInternet)
      .text("Clear", &SoundManager::Clear)
      .text("GetCoin", &SoundManager::GetCoin);
  t.method("Onbuttonclick", &SoundManager::Onbuttonclick)
      .method("OnGetItem", &SoundManager::OnGetItem)
      .method("OnNoInternet", &SoundManager::OnNoInternet)
      .method("OnClear", &SoundManager::OnClear)
      .method("OnGetCoin", &SoundManager::OnGetCoin);
}

// The instance is registered at start, so the players of the first scene
// survive and the copies arriving with every later load remove themselves.
void SoundManager::awake() {
  if (engine().context().get<AudioPlayers>().sound) engine().destroy(&object());
}

void SoundManager::start() {
  engine().context().get<AudioPlayers>().sound = object().handle();
  engine().keep_across_loads(object());
  engine::AudioOutput& output = object().add_audio();
  output.loop = false;
  output.play_on_start = false;
  output.set_volume(1.0f);
}

void SoundManager::update() {
  if (engine::AudioOutput* output = object().audio())
    output->set_volume(engine().prefs().get_int(keys::Sound) == 1 ? 1.0f : 0.0f);
}

void SoundManager::play(const std::string& clip) {
  if (engine().prefs().get_int(keys::Sound) != 1) return;
  engine::AudioOutput* output = object().audio();
  if (output == nullptr) return;
  output->clip = clip;
  output->play();
}

void MusicManager::describe(engine::TypeBuilder<MusicManager>& t) { t.text("gameMusic", &MusicManager::gameMusic); }

void MusicManager::awake() {
  if (engine().context().get<AudioPlayers>().music) engine().destroy(&object());
}

void MusicManager::start() {
  engine().context().get<AudioPlayers>().music = object().handle();
  engine().keep_across_loads(object());
  engine::AudioOutput& output = object().add_audio();
  output.loop = true;
  output.play_on_start = true;
  output.set_volume(0.4f);
  output.clip = gameMusic;
  output.play();
}

void MusicManager::update() {
  if (engine::AudioOutput* output = object().audio())
    output->set_volume(engine().prefs().get_int(keys::Music) == 1 ? 0.4f : 0.0f);
}

}  // namespace game
