#pragma once

#include "engine/core/behaviour_type.h"

namespace game {

// Every controller class the game's content may name.
void register_game_behaviours(engine::BehaviourRegistry& registry);

}  // namespace game
