#pragma once

#include <string>

#include "engine/core/object_plan.h"
#include "engine/data/content_errors.h"

namespace engine {

// Checks every object path a scene's behaviour fields and click targets
// name against the scene's own tree, so a wrong path is reported with the
// file at load instead of failing when the scene is built.
void check_scene_paths(const ScenePlan& scene, const std::string& file, ContentErrors& errors);
// The same for a template, whose paths start below its root ("" is the root).
void check_template_paths(const ObjectPlan& root, const std::string& file, ContentErrors& errors);

}  // namespace engine
