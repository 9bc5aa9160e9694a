/*
 * Puts up a short-lived no-internet notice under a given place, with the warning sound.
 */
#include "game/audio/no_internet_notice.h"

#include <string>

#include "game/audio/sound_manager.h"
#include "game/state/template_names.h"
#include "game/state/scene_paths.h"

namespace game {

void show_no_internet_notice(engine::Engine& engine, std::string_view place, engine::Color text_color) {
  // The copy is looked up by its path under `place`, so notices in different places don't block
  // each other.
  if (engine.find(std::string(place) + "/" + scene_paths::kNoInternetCopy) != nullptr) return;
  engine::SceneObject* notice = engine.instantiate(templates::NoInternet, engine.require(place));
  if (notice == nullptr) return;
  if (engine::SceneObject* text = notice->child(0); text != nullptr && text->label() != nullptr)
    text->label()->color = text_color;
  // Its removal also clears that path, which lets the next notice show.
  engine.destroy_after(notice->handle(), 1.0);
  if (SoundManager* sound = sound_player(engine)) sound->OnNoInternet();
}

}  // namespace game
