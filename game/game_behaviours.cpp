#include "game/game_behaviours.h"

#include "game/home/home_placeholder.h"

namespace game {

void register_game_behaviours(engine::BehaviourRegistry& registry) {
  registry.add<HomePlaceholder>("HomePlaceholder");
}

}  // namespace game
