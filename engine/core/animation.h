#pragma once

#include <cstdint>
#include <span>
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

// One track's target (null where the track's path found nothing) and the key
// it stood at the last time the clip was applied: the next frame, a little
// later, looks there first. Any key, even 0, gives the same pose.
struct TrackPose {
  SceneObject* target = nullptr;
  std::uint32_t key = 0;
};

// Applies a clip at a time (seconds) to its tracks' targets, one per track.
// `laps`, the loops completed the last time, likewise only saves work.
void apply_clip(const AnimationClip& clip, double time, std::span<TrackPose> tracks, double& laps);

// The time within a clip: a looping clip starts over after its length, one
// that does not loop holds its last pose. Exactly std::fmod for a loop.
double clip_time(const AnimationClip& clip, double time, double& laps);

}  // namespace engine
