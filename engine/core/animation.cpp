#include "engine/core/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

const AnimationClip* AnimationController::clip(const std::string& clip_name) const {
  if (clips.empty()) return nullptr;
  if (clip_name.empty()) return &clips.front();
  for (const auto& c : clips)
    if (c.name == clip_name) return &c;
  return nullptr;
}

namespace {

// Index of the last key at or before `time` (0 when time is before the first key).
std::size_t key_before(const std::vector<AnimationTrack::Key>& keys, double time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](double t, const AnimationTrack::Key& k) { return t < k.time; });
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin() - 1);
}

void apply_track(const AnimationTrack& track, double time, SceneObject& target) {
  if (track.keys.empty()) return;
  const std::size_t i = key_before(track.keys, time);
  const auto& a = track.keys[i];
  if (track.property == AnimatedProperty::picture) {
    // Most frames the key's picture is already the one shown.
    if (Image* image = target.image(); image != nullptr && image->picture != a.picture) image->picture = a.picture;
    return;
  }
  float v[3] = {a.values[0], a.values[1], a.values[2]};
  if (i + 1 < track.keys.size() && time > a.time) {
    const auto& b = track.keys[i + 1];
    const double span = b.time - a.time;
    const float t = span > 0 ? static_cast<float>((time - a.time) / span) : 1.0f;
    for (int k = 0; k < 3; ++k) v[k] = a.values[k] + (b.values[k] - a.values[k]) * t;
  }
  switch (track.property) {
    case AnimatedProperty::position: target.set_local_position({v[0], v[1], v[2]}); break;
    case AnimatedProperty::scale: target.set_local_scale({v[0], v[1], v[2]}); break;
    case AnimatedProperty::rotation: target.set_rotation(v[0]); break;
    case AnimatedProperty::alpha: {
      const float alpha = v[0] < 0 ? 0.0f : v[0] > 1 ? 1.0f : v[0];
      if (Image* image = target.image()) image->tint.a = alpha;
      if (Label* label = target.label()) label->color.a = alpha;
      break;
    }
    case AnimatedProperty::picture: break;
  }
}

}  // namespace

void apply_clip(const AnimationClip& clip, double time, const std::vector<SceneObject*>& targets) {
  double t = time;
  if (clip.length > 0) {
    // A clip that does not loop holds its last pose.
    t = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
  }
  for (std::size_t i = 0; i < clip.tracks.size() && i < targets.size(); ++i)
    if (targets[i] != nullptr) apply_track(clip.tracks[i], t, *targets[i]);
}

}  // namespace engine
