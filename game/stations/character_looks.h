#pragma once

#include <string>

#include "engine/core/object_handle.h"

namespace engine {
class Engine;
}

namespace game {

// The face and mouth pictures a station controller holds for the three characters.
struct CharacterLooks {
  engine::ObjectHandle face, mouth;
  const std::string &andrewFace, &ronaldFace, &charlieFace;
  const std::string &AndrewMouthUp, &AndrewMouthDown, &CharlieMouthUp, &CharlieMouthDown;
  std::string &mouth_rest, &mouth_effort;  // the controller's current mouth pictures
};

// Dresses a station's character as "ThePlayerIs" says; Ronald wears Andrew's
// mouths, and an unknown name leaves the face as it is.
void change_character(engine::Engine& engine, const CharacterLooks& looks);

}  // namespace game
