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

double clip_time(const AnimationClip& clip, double time, double& laps) {
  if (!(clip.length > 0)) return time;
  if (!clip.loop) return std::min(time, clip.length);
  const double length = clip.length;
  if (!(time >= 0) || std::isinf(time) || std::isinf(length)) return std::fmod(time, length);
  // The remainder time - laps * length is a double whenever laps is the
  // right count, and fma computes it with one rounding, so it is exactly
  // what fmod returns; a wrong count lands outside [0, length). Most frames
  // the count of the last frame is still right.
  double rest = std::fma(-laps, length, time);
  if (rest >= 0 && rest < length) return rest;
  laps = std::floor(time / length);
  rest = std::fma(-laps, length, time);
  if (rest < 0) rest = std::fma(-(laps -= 1), length, time);
  else if (rest >= length) rest = std::fma(-(laps += 1), length, time);
  return rest >= 0 && rest < length ? rest : std::fmod(time, length);
}

namespace {

using Keys = std::vector<AnimationTrack::Key>;

// Index of the last key at or before `time` (0 when time is before the first key).
std::size_t key_before(const Keys& keys, double time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](double t, const AnimationTrack::Key& k) { return t < k.time; });
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin() - 1);
}

// The same index, looked for first at the key of the last frame and the one
// after it, where a frame a little later nearly always finds it.
std::size_t key_from(const Keys& keys, double time, std::uint32_t& cursor) {
  const std::size_t last = cursor;
  if (last < keys.size() && keys[last].time <= time) {
    if (last + 1 == keys.size() || time < keys[last + 1].time) return last;
    if (keys[last + 1].time <= time && (last + 2 == keys.size() || time < keys[last + 2].time)) {
      cursor = static_cast<std::uint32_t>(last + 1);
      return last + 1;
    }
  }
  const std::size_t found = key_before(keys, time);
  cursor = static_cast<std::uint32_t>(found);
  return found;
}

void apply_track(const AnimationTrack& track, double time, SceneObject& target, std::uint32_t& cursor) {
  if (track.keys.empty()) return;
  const std::size_t i = key_from(track.keys, time, cursor);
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
    // An angle or an opacity is one value; a position or a scale three.
    const bool three = track.property == AnimatedProperty::position || track.property == AnimatedProperty::scale;
    for (int k = 0; k < (three ? 3 : 1); ++k) v[k] = a.values[k] + (b.values[k] - a.values[k]) * t;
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

void apply_clip(const AnimationClip& clip, double time, std::span<TrackPose> tracks, double& laps) {
  const double t = clip_time(clip, time, laps);
  for (std::size_t i = 0; i < clip.tracks.size() && i < tracks.size(); ++i)
    if (tracks[i].target != nullptr) apply_track(clip.tracks[i], t, *tracks[i].target, tracks[i].key);
}

}  // namespace engine
