#pragma once

#include <string>

#include "engine/core/behaviour_type.h"

namespace game {

// The one sound player: a single output, so a new effect cuts off the one
// still playing. Survives scene loads; a copy arriving with a scene removes itself.
class SoundManager final : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SoundManager>& type);

  void awake() override;
  void start() override;
  void update() override;

  void Onbuttonclick() { play(buttonclickclip); }
  void OnGetItem() { play(GetItem); }
  void OnNoInternet() { play(NoInternet); }
  void OnClear() { play(Clear); }
  void OnGetCoin() { play(GetCoin); }

  std::string buttonclickclip = "click", GetItem = "item", NoInternet = "warning", Clear = "clear", GetCoin = "coin";

 private:
  void play(const std::string& clip);
};

// The live sound player of the run, or null (then nothing plays).
SoundManager* sound_player(engine::Engine& engine);

// A button's click.
inline void play_click(engine::Engine& engine) {
  if (SoundManager* sound = sound_player(engine)) sound->Onbuttonclick();
}

}  // namespace game
