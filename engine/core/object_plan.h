#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/math.h"
#include "engine/core/parts.h"

namespace engine {

// A description of an object tree as content gives it: what a scene file or
// a template becomes after loading and checking. The engine builds live
// objects from it.
struct HandlerPlan {
  std::string target;  // object path inside the tree; empty: the button's own object, then the tree, then the scene
  std::string class_name;
  std::string method;
};

struct BehaviourPlan {
  const BehaviourType* type = nullptr;
  std::vector<std::pair<std::string, FieldValue>> fields;
};

struct ObjectPlan {
  std::string name;
  bool active = true;
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;
  Vec2 size{100, 100};
  bool survives_loads = false;

  std::optional<Image> image;
  std::optional<Label> label;
  struct ButtonPlan {
    bool interactable = true;
    std::vector<HandlerPlan> on_click;
  };
  std::optional<ButtonPlan> button;
  struct AnimatorPlan {
    std::string controller;  // resource name; empty for none
    bool enabled = true;
    float speed = 1;
  };
  std::optional<AnimatorPlan> animator;
  struct AudioPlan {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool play_on_start = false;
  };
  std::optional<AudioPlan> audio;
  std::optional<ScrollList> scroll;

  std::vector<BehaviourPlan> behaviours;
  std::vector<ObjectPlan> children;
};

struct ScenePlan {
  std::string name;
  std::vector<ObjectPlan> roots;
};

}  // namespace engine
