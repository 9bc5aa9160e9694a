/*
 * Plays the game's sound effects through one audio output that lives across scene loads. Each
 * public operation hands its clip name to play, which checks the saved Sound setting before
 * starting it. awake keeps a single player, start sets up the output and names the effects, and
 * update keeps the volume in step with the setting.
 */
#include "game/audio/sound_manager.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/single_instance.h"
#include "engine/prefs/preference_store.h"
#include "game/state/pref_keys.h"

namespace game {

SoundManager* sound_player(engine::Engine& engine) { return engine::SingleInstance<SoundManager>::live(engine); }

namespace {

// The five operations, each with the clip it plays.
struct Operation {
  const char* name;
  void (SoundManager::*run)();
  std::string SoundManager::*clip;
};
// One table serves both describe, which exposes the operations as methods, and start, which names
// the effects. A new effect needs a row here and its clip's own text entry in describe.
constexpr Operation kOperations[] = {
    {"Onbuttonclick", &SoundManager::Onbuttonclick, &SoundManager::buttonclickclip},
    {"OnGetItem", &SoundManager::OnGetItem, &SoundManager::GetItem},
    {"OnNoInternet", &SoundManager::OnNoInternet, &SoundManager::NoInternet},
    {"OnClear", &SoundManager::OnClear, &SoundManager::Clear},
    {"OnGetCoin", &SoundManager::OnGetCoin, &SoundManager::GetCoin},
};

}  // namespace

void SoundManager::describe(engine::TypeBuilder<SoundManager>& t) {
  t.text("buttonclickclip", &SoundManager::buttonclickclip)
      .text("GetItem", &SoundManager::GetItem)
      .text("NoInternet", &SoundManager::NoInternet)
      .text("Clear", &SoundManager::Clear)
      .text("GetCoin", &SoundManager::GetCoin);
  for (const Operation& op : kOperations) t.method(op.name, op.run);
}

// The player of the first scene survives; the copies arriving with every
// later load remove themselves.
void SoundManager::awake() {
  if (!engine::SingleInstance<SoundManager>::claim(*this)) engine().destroy(&object());
}

void SoundManager::start() {
  engine().keep_across_loads(object());
  engine::AudioOutput& output = object().add_audio();
  output.loop = false;
  output.play_on_start = false;
  output.set_volume(1.0f);
  // Named for checks: scripts say which operation they expect to hear.
  engine().audio_players().name_player("sound", object().handle());
  std::vector<engine::AudioPlayers::Effect> effects;
  // The clip names are read once, here; a clip changed later is not passed on to the named
  // effects.
  for (const Operation& op : kOperations) effects.push_back({op.name, this->*op.clip});
  engine().audio_players().name_effects(std::move(effects));
}

void SoundManager::update() {
  // play refuses new effects while sound is off; the volume set here also silences one that is
  // already running.
  if (engine::AudioOutput* output = object().audio())
    output->set_volume(engine().prefs().get_int(keys::Sound) == 1 ? 1.0f : 0.0f);
}

void SoundManager::play(const std::string& clip) {
  // Only a saved 1 counts as on, the same test update makes.
  if (engine().prefs().get_int(keys::Sound) != 1) return;
  engine::AudioOutput* output = object().audio();
  if (output == nullptr) return;
  output->clip = clip;
  output->play();
}

}  // namespace game
