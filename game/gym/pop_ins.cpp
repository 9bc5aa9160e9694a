/*
 * Animates the scale of newly shown objects, one entry per object. start records the full scale
 * and shrinks the object at once; step recomputes from that record, so rounding never builds up
 * and the last step restores the exact scale.
 */
#include "game/gym/pop_ins.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace game {

namespace {
constexpr double kGrowSeconds = 0.2;
constexpr float kFrom = 0.4f, kPeak = 1.12f;

// At 0.1 s the factor is 0.4 + 0.72 * 0.5 = 0.76; at 0.275 s, halfway through settling, it is
// 1.06.
float factor_at(double elapsed) {
  if (elapsed < kGrowSeconds) return kFrom + (kPeak - kFrom) * static_cast<float>(elapsed / kGrowSeconds);
  const double settle = std::min(1.0, (elapsed - kGrowSeconds) / (PopIns::kSeconds - kGrowSeconds));
  return kPeak + (1.0f - kPeak) * static_cast<float>(settle);
}
}  // namespace

void PopIns::start(engine::SceneObject* object) {
  if (object == nullptr) return;
  for (Entry& e : entries_)
    if (e.object.get() == object) return;  // already popping: its own scale is kept
  entries_.push_back({object->handle(), object->local_scale(), 0});
  const engine::Vec3 s = entries_.back().scale;
  object->set_local_scale({s.x * kFrom, s.y * kFrom, s.z});
}

void PopIns::step(double seconds) {
  for (Entry& e : entries_) {
    e.elapsed += seconds;
    if (engine::SceneObject* o = e.object.get()) {
      const float f = e.elapsed >= kSeconds ? 1.0f : factor_at(e.elapsed);
      o->set_local_scale({e.scale.x * f, e.scale.y * f, e.scale.z});
    }
  }
  // Erasing waits until the loop has applied the final factor of 1.
  std::erase_if(entries_, [](const Entry& e) { return e.elapsed >= kSeconds || !e.object.get(); });
}

}  // namespace game
