#include "engine/render/pixel_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

// x * y / 255, rounded, for x and y in 0..255.
inline std::uint32_t times(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// A sample: colour premultiplied by alpha, all in 0..255.
struct Premultiplied {
  std::uint32_t r = 0, g = 0, b = 0, a = 0;
};

// Where the target keeps each channel.
struct Layout {
  int r, g, b, a;
  bool has_alpha;
  bool plain;           // the copy's colour and alpha change nothing
  std::uint32_t opaque;  // the alpha bits of an opaque pixel
};

// The picture part being copied, read at 16.16 fixed-point texel positions.
class Sampler {
 public:
  static constexpr int kShift = 16;
  static constexpr std::int64_t kOne = std::int64_t{1} << kShift;

  Sampler(const SourcePixels& pixels, const SDL_Rect& part) : pixels_(pixels), part_(part) {}

  // Whether the sample at (u, v) (from the part's top-left corner) reaches
  // into the part; if so, sets `out` to it.
  bool at(std::int64_t u, std::int64_t v, Premultiplied& out) const {
    return pixels_.linear ? blended(u - kOne / 2, v - kOne / 2, out) : nearest(u, v, out);
  }

 private:
  const std::uint32_t* row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(pixels_.pixels + static_cast<std::ptrdiff_t>(part_.y + y) * pixels_.pitch) +
           part_.x;
  }
  // Zero outside the part: an edge fades over half a texel instead of smearing.
  std::uint32_t texel(int x, int y) const {
    if (x < 0 || y < 0 || x >= part_.w || y >= part_.h) return 0;
    std::uint32_t value;
    std::memcpy(&value, row(y) + x, 4);
    return value;
  }

  bool nearest(std::int64_t u, std::int64_t v, Premultiplied& out) const {
    const int x = static_cast<int>(u >> kShift), y = static_cast<int>(v >> kShift);
    if (x < 0 || y < 0 || x >= part_.w || y >= part_.h) return false;
    const std::uint32_t t = texel(x, y), a = t >> 24;
    out = a == 255 ? Premultiplied{(t >> 16) & 0xff, (t >> 8) & 0xff, t & 0xff, 255}
                   : Premultiplied{times((t >> 16) & 0xff, a), times((t >> 8) & 0xff, a), times(t & 0xff, a), a};
    return true;
  }

  // Bilinear from the texel at or left of and above (u, v), in premultiplied
  // colour so a transparent texel lends no colour.
  bool blended(std::int64_t u, std::int64_t v, Premultiplied& out) const {
    const int x = static_cast<int>(u >> kShift), y = static_cast<int>(v >> kShift);
    if (x < -1 || y < -1 || x >= part_.w || y >= part_.h) return false;
    std::uint32_t t[4];
    if (x >= 0 && y >= 0 && x + 1 < part_.w && y + 1 < part_.h) {
      const std::uint32_t* top = row(y);
      const std::uint32_t* bottom = row(y + 1);
      t[0] = top[x], t[1] = top[x + 1], t[2] = bottom[x], t[3] = bottom[x + 1];
    } else {
      t[0] = texel(x, y), t[1] = texel(x + 1, y), t[2] = texel(x, y + 1), t[3] = texel(x + 1, y + 1);
    }
    const std::uint32_t wx = static_cast<std::uint32_t>(u >> (kShift - 8)) & 0xff;
    const std::uint32_t wy = static_cast<std::uint32_t>(v >> (kShift - 8)) & 0xff;
    const std::uint32_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
    if (((t[0] | t[1] | t[2] | t[3]) >> 24) == 0) {
      out = {};
      return true;
    }
    if (((t[0] & t[1] & t[2] & t[3]) >> 24) == 255) {
      auto channel = [&](int shift) {
        std::uint32_t sum = 1u << 15;
        for (int i = 0; i < 4; ++i) sum += w[i] * ((t[i] >> shift) & 0xff);
        return sum >> 16;
      };
      out = {channel(16), channel(8), channel(0), 255};
      return true;
    }
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t wa = (w[i] * (t[i] >> 24)) >> 8;  // in 0..256 * 255: the sums stay in 32 bits
      a += wa;
      r += wa * ((t[i] >> 16) & 0xff);
      g += wa * ((t[i] >> 8) & 0xff);
      b += wa * (t[i] & 0xff);
    }
    // Colour sums reach 256 * 255 * 255, alpha 256 * 255.
    constexpr std::uint32_t kColourOne = 256u * 255u;
    out = {(r + kColourOne / 2) / kColourOne, (g + kColourOne / 2) / kColourOne, (b + kColourOne / 2) / kColourOne,
           (a + 128) / 256};
    return true;
  }

  const SourcePixels& pixels_;
  SDL_Rect part_;
};

// Source over destination, after the copy's colour and alpha.
inline void blend(std::uint32_t& pixel, Premultiplied s, const SDL_Color& mod, const Layout& at) {
  if (s.a == 255 && at.plain) {
    pixel = (s.r << at.r) | (s.g << at.g) | (s.b << at.b) | at.opaque;
    return;
  }
  const std::uint32_t alpha = times(s.a, mod.a);
  if (alpha == 0) return;
  const std::uint32_t r = times(times(s.r, mod.r), mod.a), g = times(times(s.g, mod.g), mod.a);
  const std::uint32_t b = times(times(s.b, mod.b), mod.a);
  const std::uint32_t keep = 255 - alpha;
  auto channel = [&](int shift, std::uint32_t value) {
    const std::uint32_t d = (pixel >> shift) & 0xff;
    return std::min<std::uint32_t>(255, value + times(d, keep)) << shift;
  };
  std::uint32_t out = channel(at.r, r) | channel(at.g, g) | channel(at.b, b);
  if (at.has_alpha) out |= channel(at.a, alpha);
  pixel = out;
}

}  // namespace

bool copy_pixels(const SourcePixels& source, SDL_Surface& target, const SDL_Rect& clip, const PixelCopy& copy) {
  const SDL_PixelFormat& format = *target.format;
  if (format.BytesPerPixel != 4) return false;
  // The destination starts at whole pixels, as SDL's own copy places it.
  const int dest_x = static_cast<int>(copy.dest.x), dest_y = static_cast<int>(copy.dest.y);
  const int dest_w = static_cast<int>(copy.dest.w), dest_h = static_cast<int>(copy.dest.h);
  const SDL_Rect whole{0, 0, source.width, source.height};
  SDL_Rect part{0, 0, 0, 0};
  if (dest_w <= 0 || dest_h <= 0 || source.pixels == nullptr || !SDL_IntersectRect(&copy.source, &whole, &part))
    return true;

  // Right angles exactly, so a quarter turn maps pixel centres onto texel centres.
  double cs = 1, sn = 0;
  const double turns = copy.angle / 90.0;
  if (turns == std::floor(turns)) {
    const int quarter = ((static_cast<int>(std::fmod(turns, 4.0)) % 4) + 4) % 4;
    constexpr double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    cs = kCos[quarter];
    sn = kSin[quarter];
  } else {
    const double radians = copy.angle * std::numbers::pi / 180.0;
    cs = std::cos(radians);
    sn = std::sin(radians);
  }

  // The output pixels the turned rectangle may cover, within the clip.
  const double cx = dest_x + dest_w / 2.0, cy = dest_y + dest_h / 2.0;
  const double reach_x = (std::fabs(cs) * dest_w + std::fabs(sn) * dest_h) / 2;
  const double reach_y = (std::fabs(sn) * dest_w + std::fabs(cs) * dest_h) / 2;
  const SDL_Rect covered{static_cast<int>(std::floor(cx - reach_x)) - 1, static_cast<int>(std::floor(cy - reach_y)) - 1,
                         static_cast<int>(std::ceil(2 * reach_x)) + 3, static_cast<int>(std::ceil(2 * reach_y)) + 3};
  const SDL_Rect surface{0, 0, target.w, target.h};
  SDL_Rect area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&covered, &clip, &area) || !SDL_IntersectRect(&area, &surface, &area)) return true;

  // From an output pixel's centre back to the part's texels: undo the turn,
  // then the scale, then the flip.
  const double flip_x = (copy.flip & SDL_FLIP_HORIZONTAL) != 0 ? -1 : 1;
  const double flip_y = (copy.flip & SDL_FLIP_VERTICAL) != 0 ? -1 : 1;
  const double scale_x = flip_x * part.w / dest_w, scale_y = flip_y * part.h / dest_h;
  const double du_dx = scale_x * cs, du_dy = scale_x * sn;
  const double dv_dx = -scale_y * sn, dv_dy = scale_y * cs;
  const SDL_Color& mod = copy.color;
  const Layout layout{format.Rshift, format.Gshift, format.Bshift, format.Ashift, format.Amask != 0,
                      (mod.r & mod.g & mod.b & mod.a) == 255, format.Amask};
  const Sampler sampler(source, part);
  auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * Sampler::kOne)); };
  const std::int64_t step_u = fixed(du_dx), step_v = fixed(dv_dx);
  const bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const double oy = y + 0.5 - cy, ox = area.x + 0.5 - cx;
    std::int64_t u = fixed(part.w / 2.0 + du_dx * ox + du_dy * oy);
    std::int64_t v = fixed(part.h / 2.0 + dv_dx * ox + dv_dy * oy);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch);
    Premultiplied sample;
    for (int x = area.x; x < area.x + area.w; ++x, u += step_u, v += step_v)
      if (sampler.at(u, v, sample)) blend(row[x], sample, mod, layout);
  }
  if (locked) SDL_UnlockSurface(&target);
  return true;
}

}  // namespace engine
