#pragma once

#include <memory>
#include <string_view>

#include "engine/core/animation.h"
#include "engine/core/math.h"
#include "engine/core/object_plan.h"

namespace engine {

// The game's loaded content, as the engine needs it. The data layer fills it
// from JSON; tests can build one in code.
class Content {
 public:
  virtual ~Content() = default;
  virtual int scene_count() const = 0;
  virtual const ScenePlan* scene(int index) const = 0;
  virtual const ObjectPlan* find_template(std::string_view name) const = 0;
  virtual std::shared_ptr<const AnimationController> find_animation(std::string_view name) const = 0;
  // A picture's natural size; nothing when the picture is unknown.
  virtual std::optional<Vec2> picture_size(std::string_view picture) const = 0;
};

}  // namespace engine
