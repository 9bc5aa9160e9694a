#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/data/json_reader.h"
#include "engine/data/picture_catalog.h"

namespace engine {

// {"controllers": [{"name": "Character", "clips": [{"name": "pedal", "length": 1,
//   "loop": true, "tracks": [{"path": "Leg", "property": "rotation",
//   "keys": [[0, 0], [0.5, 30], [1, 0]]}]}]}]}
// Keys are [time, angle], [time, x, y(, z)] or [time, "picture"].
std::vector<std::shared_ptr<AnimationController>> load_animation_file(const nlohmann::json& json, const JsonReader& reader,
                                                                      const PictureCatalog& pictures);

}  // namespace engine
