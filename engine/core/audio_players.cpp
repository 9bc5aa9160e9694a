/*
 * Finds a player's audio output by role, resolving its handle afresh on each call.
 */
#include "engine/core/audio_players.h"

#include "engine/core/scene_object.h"

namespace engine {

AudioOutput* AudioPlayers::output(std::string_view role) const {
  for (const auto& [known, handle] : players_)
    if (known == role) {
      // name_player keeps roles unique, so the first match is final.
      SceneObject* owner = handle.get();
      return owner == nullptr ? nullptr : owner->audio();
    }
  return nullptr;
}

}  // namespace engine
