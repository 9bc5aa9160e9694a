#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/state/scene_paths.h"

namespace engine {
class Engine;
class SceneObject;
}

namespace game {

// Where each station's machine copy sits.
struct MachineSlot {
  const char* parent_path;
  engine::Vec3 position;
};
inline constexpr MachineSlot kBikeSlot{scene_paths::kBikeParent, {111.5881f, -416, 0}};
inline constexpr MachineSlot kTreadmillSlot{scene_paths::kTreadmillParent, {0, -643, 0}};
inline constexpr MachineSlot kPullDownSlot{scene_paths::kPullDownMachineParent, {0, -9, 0}};

// A copy of the machine template under the slot's parent, scale (1, 1, 0);
// null (logged) when the template or the parent is missing.
engine::SceneObject* place_machine(engine::Engine& engine, const std::string& template_name, const MachineSlot& slot);

// Places the treadmill and the pull-down machine when their screens open,
// unless a copy is there already.
void place_treadmill(engine::Engine& engine);
void place_pull_down_machine(engine::Engine& engine);

}  // namespace game
