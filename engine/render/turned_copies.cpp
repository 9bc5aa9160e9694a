#include "engine/render/turned_copies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Keys asked for once and not yet kept; forgotten all at once past this.
constexpr std::size_t kSeenKeys = 4096;

void mix(std::size_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// The shown part of each row of a copy turned onto transparent black, the
// box's corner at `corner` from the copy's whole-pixel corner.
void keep_shown(const std::vector<std::uint32_t>& box, int width, int height, SDL_Point corner,
                std::vector<std::uint32_t>& pixels, std::vector<PremultipliedRow>& rows) {
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = box.data() + static_cast<std::ptrdiff_t>(y) * width;
    int from = 0, to = width;
    while (from < to && row[from] == 0) ++from;
    while (to > from && row[to - 1] == 0) --to;
    if (from == to) continue;
    rows.push_back({corner.x + from, corner.y + y, to - from, nullptr});
    pixels.insert(pixels.end(), row + from, row + to);
  }
  pixels.shrink_to_fit();
  rows.shrink_to_fit();
  const std::uint32_t* at = pixels.data();
  for (PremultipliedRow& r : rows) r.pixels = at, at += r.count;
}

}  // namespace

std::size_t TurnedCopies::KeyHash::operator()(const Key& k) const {
  std::size_t h = k.serial;
  mix(h, static_cast<std::uint64_t>(k.part.x) << 32 | static_cast<std::uint32_t>(k.part.y));
  mix(h, static_cast<std::uint64_t>(k.part.w) << 32 | static_cast<std::uint32_t>(k.part.h));
  mix(h, static_cast<std::uint64_t>(k.width) << 32 | static_cast<std::uint32_t>(k.height));
  mix(h, static_cast<std::uint64_t>(k.step));
  mix(h, static_cast<std::uint64_t>(k.flip) << 1 | (k.linear ? 1u : 0u));
  return h;
}

std::size_t TurnedCopies::budget_for(int output_width, int output_height) {
  const double area = static_cast<double>(std::max(output_width, 0)) * std::max(output_height, 0) / (540.0 * 960.0);
  const double budget = static_cast<double>(kBudgetAt540x960) * std::pow(area, 1.5);
  return std::max(kDefaultBudget, static_cast<std::size_t>(budget));
}

double TurnedCopies::angle_step(int width, int height) {
  // Taken to the nearest step, an angle is off by half a step at most.
  const double reach = std::max(1.0, std::hypot(width, height) / 2);  // centre to corner
  return 2 * kMaxShift / reach * 180.0 / std::numbers::pi;
}

double TurnedCopies::stepped_angle(double degrees, int width, int height) {
  if (std::fmod(degrees, 90.0) == 0) return degrees;  // right angles stay exact
  const double step = angle_step(width, height);
  return std::round(degrees / step) * step;
}

double TurnedCopies::stepped_angle(double degrees, const SDL_FRect& dest) {
  return stepped_angle(degrees, static_cast<int>(dest.w + kPixelHair), static_cast<int>(dest.h + kPixelHair));
}

bool TurnedCopies::draw(const SourcePixels& source, std::uint64_t serial, SDL_Surface& target, const SDL_Rect& clip,
                        const PixelCopy& copy) {
  if (target.format->BytesPerPixel != 4) return false;
  const int dest_x = static_cast<int>(copy.dest.x), dest_y = static_cast<int>(copy.dest.y);
  const int dest_w = static_cast<int>(copy.dest.w), dest_h = static_cast<int>(copy.dest.h);
  if (dest_w <= 0 || dest_h <= 0 || source.pixels == nullptr) return true;
  PixelCopy stepped = copy;
  // Quarter turns need no turning (no angle at all may still scale).
  const bool right = std::fmod(copy.angle, 90.0) == 0 && copy.angle != 0;
  stepped.angle = stepped_angle(copy.angle, copy.dest);
  const auto index = static_cast<std::int64_t>(std::llround(stepped.angle * 1e6));
  const SDL_Rect bounds = turned_bounds(stepped);
  const std::size_t bytes = static_cast<std::size_t>(bounds.w) * static_cast<std::size_t>(bounds.h) * 4;
  // A copy too large to keep is drawn as it comes.
  if (serial == 0 || right || bytes > budget_ / 4) {
    ++counts_.direct_draws;
    return copy_pixels(source, target, clip, stepped);
  }
  const Key key{serial, copy.source, dest_w, dest_h, index, static_cast<int>(copy.flip), source.linear};
  const Kept* kept = nullptr;
  if (auto it = kept_.find(key); it != kept_.end()) {
    it->second.last_used = frame_;
    kept = &it->second;
  } else if (seen_.count(key) != 0) {
    seen_.erase(key);
    kept = make(key, source, stepped);
  } else {
    if (seen_.size() >= kSeenKeys) seen_.clear();
    seen_.insert(key);
  }
  if (kept == nullptr) {
    ++counts_.direct_draws;
    return copy_pixels(source, target, clip, stepped);
  }
  ++counts_.kept_draws;
  return blend_premultiplied(kept->rows.data(), kept->rows.size(), {dest_x, dest_y}, target, clip, copy.color);
}

const TurnedCopies::Kept* TurnedCopies::make(const Key& key, const SourcePixels& source, const PixelCopy& stepped) {
  const SDL_Rect bounds = turned_bounds(stepped);
  const std::size_t bytes = static_cast<std::size_t>(bounds.w) * static_cast<std::size_t>(bounds.h) * 4;
  if (!make_room(bytes)) return nullptr;
  const int dest_x = static_cast<int>(stepped.dest.x), dest_y = static_cast<int>(stepped.dest.y);
  std::vector<std::uint32_t> box(static_cast<std::size_t>(bounds.w) * static_cast<std::size_t>(bounds.h), 0);
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormatFrom(box.data(), bounds.w, bounds.h, 32, bounds.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (pixels == nullptr) return nullptr;
  // The same copy moved by whole pixels onto transparent black, in white:
  // every sample lands as it is, premultiplied, and blends later exactly as
  // it would have straight into the output.
  PixelCopy white = stepped;
  white.dest.x = static_cast<float>(dest_x - bounds.x);
  white.dest.y = static_cast<float>(dest_y - bounds.y);
  white.color = {255, 255, 255, 255};
  copy_pixels(source, *pixels, SDL_Rect{0, 0, bounds.w, bounds.h}, white);
  SDL_FreeSurface(pixels);
  Kept kept;
  keep_shown(box, bounds.w, bounds.h, {bounds.x - dest_x, bounds.y - dest_y}, kept.pixels, kept.rows);
  bytes_ += kept.bytes();
  kept.last_used = frame_;
  ++counts_.made;
  return &kept_.insert_or_assign(key, std::move(kept)).first->second;
}

bool TurnedCopies::make_room(std::size_t bytes) {
  while (bytes_ + bytes > budget_ && !kept_.empty()) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const auto& a, const auto& b) { return a.second.last_used < b.second.last_used; });
    // A swing through more angles than fit would push out each copy just
    // before it comes round again: what is in use stays, the rest is drawn
    // directly.
    if (frame_ - oldest->second.last_used < kIdleFrames) return false;
    bytes_ -= oldest->second.bytes();
    kept_.erase(oldest);
    ++counts_.dropped;
  }
  return bytes_ + bytes <= budget_;
}

}  // namespace engine
