/*
 * Finds a clip's track targets once, when it starts, and turns their handles into object pointers
 * again only when the structure revision has moved.
 */
#include "engine/core/clip_playback.h"

#include "engine/core/scene_object.h"

namespace engine {

void ClipPlayback::start(unsigned revision, const AnimationClip* clip, const SceneObject& animated) {
  revision_ = revision;
  clip_ = clip;
  targets_.clear();
  // Makes the next pose resolve the handles, because the rebuilt tracks_ start with null targets.
  objects_at_ = UINT64_MAX;
  tracks_.clear();
  laps_ = 0;
  if (clip == nullptr) return;
  targets_.reserve(clip->tracks.size());
  for (const auto& track : clip->tracks) {
    const SceneObject* target = track.path.empty() ? &animated : animated.find_descendant(track.path);
    targets_.push_back(target != nullptr ? target->handle() : ObjectHandle());
  }
  tracks_.resize(targets_.size());
}

void ClipPlayback::pose(double time, std::uint64_t structure_revision) {
  // Objects are freed only after a destruction, which moves the revision on.
  if (objects_at_ != structure_revision) {
    for (std::size_t i = 0; i < targets_.size(); ++i) tracks_[i].target = targets_[i].get();
    objects_at_ = structure_revision;
  }
  // Needs a clip: start leaves clip_ null for a missing one, so the caller checks clip() first.
  apply_clip(*clip_, time, tracks_, laps_);
}

}  // namespace engine
