#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

class SceneObject;

// alpha: the opacity of the object's image tint and label colour, 0 to 1.
enum class AnimatedProperty { position, scale, rotation, picture, alpha };

// Keys of one property of one object (a path below the animated object; empty
// for the object itself). Numbers interpolate linearly; pictures switch.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::rotation;
  struct Key {
    double time = 0;
    float values[3] = {0, 0, 0};  // x y z, or the angle or alpha in values[0]
    std::string picture;
  };
  std::vector<Key> keys;  // sorted by time
};

struct AnimationClip {
  std::string name;
  double length = 1;
  bool loop = true;
  std::vector<AnimationTrack> tracks;
};

struct AnimationController {
  std::string name;
  std::vector<AnimationClip> clips;  // the first plays unless another is asked for
  const AnimationClip* clip(const std::string& clip_name) const;
};

// Applies a clip at a time (seconds) to its targets: one object per track,
// null where a track's path found nothing.
void apply_clip(const AnimationClip& clip, double time, const std::vector<SceneObject*>& targets);

}  // namespace engine
