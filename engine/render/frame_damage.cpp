#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

// Past this share of the output, one whole redraw costs no more than the parts.
constexpr double kMostOfTheOutput = 0.6;
// Rectangles this close merge: fewer, larger redraws beat many thin ones.
constexpr int kMergeSlack = 16;

std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

bool near(const SDL_Rect& a, const SDL_Rect& b) {
  const SDL_Rect grown{a.x - kMergeSlack, a.y - kMergeSlack, a.w + 2 * kMergeSlack, a.h + 2 * kMergeSlack};
  return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

void add_area(std::vector<SDL_Rect>& areas, SDL_Rect r) {
  if (r.w <= 0 || r.h <= 0) return;
  // Merge with every rectangle it comes near, until none is left near it.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      if (!near(areas[i], r)) continue;
      SDL_UnionRect(&areas[i], &r, &r);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  areas.push_back(r);
}

}  // namespace

std::optional<std::vector<SDL_Rect>> changed_areas(const DrawList& before, const DrawList& after) {
  if (before.output_width() != after.output_width() || before.output_height() != after.output_height())
    return std::nullopt;
  std::vector<SDL_Rect> areas;
  if (before.same_as(after)) return areas;

  const auto& old_calls = before.commands();
  const auto& new_calls = after.commands();
  // Positions in the old frame of each call, by hash, in order.
  std::unordered_multimap<std::size_t, std::size_t> old_positions;
  old_positions.reserve(old_calls.size());
  for (std::size_t i = 0; i < old_calls.size(); ++i) old_positions.emplace(hash_command(old_calls[i]), i);
  std::vector<bool> matched(old_calls.size(), false);

  std::size_t last_kept = 0;
  bool any_kept = false;
  for (const DrawCommand& call : new_calls) {
    // The first unmatched equal old call after the last one kept; else any.
    std::size_t best = old_calls.size(), fallback = old_calls.size();
    auto [first, last] = old_positions.equal_range(hash_command(call));
    for (auto it = first; it != last; ++it) {
      const std::size_t i = it->second;
      if (matched[i] || !same_command(old_calls[i], call)) continue;
      if ((!any_kept || i > last_kept) && i < best) best = i;
      if (i < fallback) fallback = i;
    }
    if (best < old_calls.size()) {
      matched[best] = true;
      last_kept = best;
      any_kept = true;
      continue;
    }
    // New, or moved out of order among the others: its place is redrawn.
    if (fallback < old_calls.size()) matched[fallback] = true;
    add_area(areas, call.bounds);
  }
  for (std::size_t i = 0; i < old_calls.size(); ++i)
    if (!matched[i]) add_area(areas, old_calls[i].bounds);

  std::int64_t total = 0;
  for (const SDL_Rect& r : areas) total += area(r);
  const double output = static_cast<double>(after.output_width()) * after.output_height();
  if (static_cast<double>(total) > kMostOfTheOutput * output) return std::nullopt;
  return areas;
}

}  // namespace engine
