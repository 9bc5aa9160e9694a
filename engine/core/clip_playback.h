#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/object_handle.h"

namespace engine {

class SceneObject;

// What an animator keeps between frames for the clip it plays, so a frame
// neither looks the clip up by name nor finds its targets again: the clip
// and its track targets, found when the clip starts (as handles: a target
// destroyed later stops being posed), the targets as objects (worked out
// again when the scene's structure changes, as any destruction does), and
// where the clip stood at the last frame.
class ClipPlayback final {
 public:
  // Whether this is still the clip of that animator revision (the
  // controller or the clip asked for changes it).
  bool current(unsigned revision) const { return revision_ == revision; }
  // Starts over with a clip (null when the controller has no such clip):
  // each track's target is found below `animated` now.
  void start(unsigned revision, const AnimationClip* clip, const SceneObject& animated);
  const AnimationClip* clip() const { return clip_; }
  // Poses the targets at the animator's time.
  void pose(double time, std::uint64_t structure_revision);

 private:
  const AnimationClip* clip_ = nullptr;
  unsigned revision_ = ~0u;
  std::vector<ObjectHandle> targets_;  // by track
  std::vector<TrackPose> tracks_;      // the same, resolved at objects_at_
  std::uint64_t objects_at_ = UINT64_MAX;
  double laps_ = 0;
};

}  // namespace engine
