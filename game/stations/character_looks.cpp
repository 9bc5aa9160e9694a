/*
 * Picks the face and the two mouth pictures by the stored character name, writes the mouths into
 * the controller's own strings through references, then shows the resting mouth.
 */
#include "game/stations/character_looks.h"

#include "engine/prefs/preference_store.h"
#include "game/state/object_helpers.h"
#include "game/state/pref_keys.h"
#include "game/state/roster.h"

namespace game {

void change_character(engine::Engine& engine, const CharacterLooks& looks) {
  struct Row {
    const char* name;
    const std::string *face, *rest, *effort;
  };
  const Row rows[] = {{kRonald, &looks.ronaldFace, &looks.AndrewMouthUp, &looks.AndrewMouthDown},
                      {kCharlie, &looks.charlieFace, &looks.CharlieMouthUp, &looks.CharlieMouthDown},
                      {kAndrew, &looks.andrewFace, &looks.AndrewMouthUp, &looks.AndrewMouthDown}};
  for (const Row& row : rows) {
    if (engine.prefs().get_string(keys::CharacterInPlay) != row.name) continue;
    looks.mouth_rest = *row.rest;
    looks.mouth_effort = *row.effort;
    scene::show_picture(engine, looks.face.get(), *row.face);
    break;
  }
  // Runs for an unknown name too: the mouth then shows whatever resting picture the controller
  // already held.
  scene::show_picture(engine, looks.mouth.get(), looks.mouth_rest);
}

}  // namespace game
