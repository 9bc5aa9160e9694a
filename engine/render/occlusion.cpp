/*
 * Saves overdraw in two stages that meet in the draw calls. First a picture's alpha is scanned for
 * the rectangle it can touch and for up to two rectangles it surely fills. Later, a frame's calls
 * are walked from last to first, keeping a small list of opaque rectangles, and a call that lies
 * wholly inside one of them is removed. Errors must lean one way: visible parts may be too large
 * and opaque parts too small, but never the reverse.
 */
#include "engine/render/occlusion.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Smaller cores hide too little to be worth the looking.
constexpr int kSmallestCore = 8;
// Later opaque calls remembered while walking back: the largest few hide
// nearly everything that can be hidden.
constexpr std::size_t kOccluders = 12;

// Reads alpha straight from the pixel memory, so the surface must have 4 bytes per pixel and stay
// locked while this is used. The pitch counts bytes, hence the row address is found before the
// cast to 32-bit pixels.
class Alpha {
 public:
  explicit Alpha(const SDL_Surface& s)
      : pixels_(static_cast<const std::uint8_t*>(s.pixels)), pitch_(s.pitch), shift_(s.format->Ashift),
        mask_(s.format->Amask) {}
  bool opaque(int x, int y) const {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_);
    return (row[x] & mask_) >> shift_ == 255;
  }
  bool seen(int x, int y) const {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_);
    return (row[x] & mask_) != 0;
  }

 private:
  const std::uint8_t* pixels_;
  int pitch_;
  int shift_;
  std::uint32_t mask_;
};

bool all_opaque(const Alpha& alpha, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!alpha.opaque(x, y)) return false;
  return true;
}

bool corners_opaque(const Alpha& alpha, int x0, int y0, int x1, int y1) {
  return alpha.opaque(x0, y0) && alpha.opaque(x1 - 1, y0) && alpha.opaque(x0, y1 - 1) && alpha.opaque(x1 - 1, y1 - 1);
}

// Shrinks [x0, x1) x [y0, y1) the least, by the same amount on the sides
// along one axis, until its corners are opaque; then all of it must be.
SDL_Rect shrink_to_opaque(const Alpha& alpha, int w, int h, int x0, int y0, int x1, int y1, bool across) {
  // The binary search takes it that corners stay opaque further in once they are opaque;
  // all_opaque below catches shapes where that fails. With a height of 100, high starts at 50, and
  // if 12 rows must go the probes are 25, 12, 6, 9 and 11, ending at 12. A probe is always below
  // high, so fits never reads an empty rectangle.
  int low = 0, high = (across ? y1 - y0 : x1 - x0) / 2;
  auto fits = [&](int d) {
    return across ? corners_opaque(alpha, x0, y0 + d, x1, y1 - d) : corners_opaque(alpha, x0 + d, y0, x1 - d, y1);
  };
  while (low < high) {
    const int d = (low + high) / 2;
    if (fits(d)) high = d;
    else low = d + 1;
  }
  if (across) y0 += low, y1 -= low;
  else x0 += low, x1 -= low;
  // The size test must come first: all_opaque is true for an empty range. It also applies before
  // the inset, so a core 8 wide can end up 6 wide.
  if (x1 - x0 < kSmallestCore || y1 - y0 < kSmallestCore || !all_opaque(alpha, x0, y0, x1, y1)) return {0, 0, 0, 0};
  // Its own edge texels are opaque, but a filtered sample there already
  // reaches the texels beyond, unless it ends at the picture's edge.
  if (x0 > 0) ++x0;
  if (y0 > 0) ++y0;
  if (x1 < w) --x1;
  if (y1 < h) --y1;
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect find_visible(const SDL_Surface& s) {
  const Alpha alpha(s);
  // The bounds start inside out, so a picture with no seen pixel leaves x1 at 0 and is caught by
  // the test after the loop.
  int x0 = s.w, y0 = s.h, x1 = 0, y1 = 0;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (alpha.seen(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
  if (x1 <= x0) return {0, 0, 0, 0};
  x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1), x1 = std::min(s.w, x1 + 1), y1 = std::min(s.h, y1 + 1);
  return {x0, y0, x1 - x0, y1 - y0};
}

OpaqueParts find_parts(const SDL_Surface& s) {
  const int w = s.w, h = s.h;
  // Without an alpha channel no pixel can be transparent, so both parts are the whole picture and
  // need no inset.
  if (s.format->Amask == 0) return {{0, 0, w, h}, {0, 0, w, h}};
  const Alpha alpha(s);
  const int cx = w / 2, cy = h / 2;
  // Both runs start at the middle pixel, so a ring or frame with a clear centre gives no opaque
  // part at all.
  if (!alpha.opaque(cx, cy)) return {};
  // The opaque runs through the middle, across and down.
  int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
  while (x0 > 0 && alpha.opaque(x0 - 1, cy)) --x0;
  while (x1 < w && alpha.opaque(x1, cy)) ++x1;
  while (y0 > 0 && alpha.opaque(cx, y0 - 1)) --y0;
  while (y1 < h && alpha.opaque(cx, y1)) ++y1;
  return {shrink_to_opaque(alpha, w, h, x0, y0, x1, y1, true), shrink_to_opaque(alpha, w, h, x0, y0, x1, y1, false)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Widened before multiplying, since the product of two ints may not fit in an int.
std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

}  // namespace

PictureShape picture_shape(const SDL_Surface& pixels) {
  // Unreadable: all of it may show, none of it surely hides.
  const PictureShape unknown{{0, 0, pixels.w, pixels.h}, {}};
  if (pixels.format == nullptr || pixels.format->BytesPerPixel != 4 || pixels.w <= 0 || pixels.h <= 0) return unknown;
  // SDL's lock calls take a non-const surface; the pixels themselves are only read.
  SDL_Surface& s = const_cast<SDL_Surface&>(pixels);
  // Remembers whether the lock was taken here, so that the unlock at the end matches it.
  const bool locked = SDL_MUSTLOCK(&s) && SDL_LockSurface(&s) == 0;
  if (SDL_MUSTLOCK(&s) && !locked) return unknown;
  PictureShape shape{{0, 0, s.w, s.h}, {}};
  if (s.pixels != nullptr) {
    if (s.format->Amask != 0) shape.visible = find_visible(s);
    shape.opaque = find_parts(s);
  }
  if (locked) SDL_UnlockSurface(&s);
  return shape;
}

std::size_t drop_hidden_calls(std::vector<DrawCommand>& calls) {
  std::vector<SDL_Rect> occluders;
  occluders.reserve(kOccluders);
  std::vector<bool> hidden(calls.size(), false);
  std::size_t dropped = 0;
  // Counts down without the unsigned index wrapping, and skips an empty list. Going backwards
  // means the occluders come only from calls painted later than this one.
  for (std::size_t i = calls.size(); i-- > 0;) {
    const DrawCommand& c = calls[i];
    const bool covered =
        c.bounds.w <= 0 || c.bounds.h <= 0 ||
        std::any_of(occluders.begin(), occluders.end(), [&](const SDL_Rect& o) { return contains(o, c.bounds); });
    // Tested before the call's own opaque parts are added, or a fully opaque call would hide
    // itself. One rectangle must contain the call alone; two that cover it together are not
    // joined.
    if (covered) {
      hidden[i] = true;
      ++dropped;
      continue;
    }
    for (const SDL_Rect& opaque : {c.opaque.across, c.opaque.down}) {
      if (opaque.w <= 0 || opaque.h <= 0) continue;
      if (occluders.size() < kOccluders) {
        occluders.push_back(opaque);
        continue;
      }
      // When the list is full, the smallest entry gives way, but only to a larger one. Losing an
      // entry can only leave a hidden call in place, never remove a visible one.
      auto smallest = std::min_element(occluders.begin(), occluders.end(),
                                       [](const SDL_Rect& a, const SDL_Rect& b) { return area(a) < area(b); });
      if (area(*smallest) < area(opaque)) *smallest = opaque;
    }
  }
  if (dropped == 0) return 0;
  std::size_t kept = 0;
  // Moves the kept calls down in their old order, which is the paint order. As kept never passes
  // i, no call is overwritten before it has been read.
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (!hidden[i]) calls[kept++] = calls[i];
  calls.resize(kept);
  return dropped;
}

}  // namespace engine
