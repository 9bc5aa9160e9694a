#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// Whether the item of this name is the one in use now: the equipped machine
// of its station (the station's first machine until another is equipped), the
// dumbbell pair in the hands, or the power item whose countdown runs.
bool item_in_use(engine::Engine& engine, std::string_view item_name);

}  // namespace game
