#include "engine/render/pixel_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// x * y / 255, rounded, for x and y in 0..255.
inline std::uint32_t times(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Pixels are handled packed as ARGB8888; a sample's colour is premultiplied
// by its alpha, so a transparent texel lends no colour to its neighbours.
inline std::uint32_t premultiply(std::uint32_t t) {
  const std::uint32_t a = t >> 24;
  if (a == 255 || a == 0) return a == 255 ? t : 0;
  return (a << 24) | (times((t >> 16) & 0xff, a) << 16) | (times((t >> 8) & 0xff, a) << 8) | times(t & 0xff, a);
}

// From a to b by w / 256, two channels per multiply.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t rb = ((((a & 0xff00ff) * (256 - w)) + ((b & 0xff00ff) * w)) >> 8) & 0xff00ff;
  const std::uint32_t ag = ((((a >> 8) & 0xff00ff) * (256 - w)) + (((b >> 8) & 0xff00ff) * w)) & 0xff00ff00;
  return rb | ag;
}

#if defined(__SSE2__)
// times() in each 16-bit lane.
inline __m128i times_lanes(__m128i x, __m128i y) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Premultiplied samples over target pixels, two of each as 16-bit lanes:
// s + d * (255 - s's alpha), up to 510 (packing clamps it to 255).
inline __m128i over_lanes(__m128i samples, __m128i under) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(samples, 0xff), 0xff);
  return _mm_add_epi16(samples, times_lanes(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}

// Two texels side by side, as 16-bit lanes (b, g, r, a, b, g, r, a).
inline __m128i pair(const std::uint32_t* texels) {
  std::int64_t both;
  std::memcpy(&both, texels, 8);
  return _mm_unpacklo_epi8(_mm_cvtsi64_si128(both), _mm_setzero_si128());
}

// One texel, as the first of a pair.
inline __m128i single(const std::uint32_t* texel) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*texel)), _mm_setzero_si128());
}

inline __m128i premultiply_pair(__m128i p) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xff), 0xff);
  const __m128i t = times_lanes(p, alpha);
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  return _mm_or_si128(_mm_and_si128(alpha_lanes, p), _mm_andnot_si128(alpha_lanes, t));
}

// (1 - w) * a + w * b over interleaved lanes (a0, b0, a1, b1, ...), in 256ths.
inline __m128i weigh(__m128i interleaved, std::uint32_t w) {
  const __m128i weights = _mm_set1_epi32(static_cast<int>((w << 16) | (256 - w)));
  return _mm_srli_epi32(_mm_madd_epi16(interleaved, weights), 8);
}
#endif

// The four texels around a sample, weighted by its place among them (wx, wy
// in 256ths), premultiplied: two from `top`, two from `bottom`.
inline std::uint32_t mix(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t wx, std::uint32_t wy) {
  const std::uint32_t any = top[0] | top[1] | bottom[0] | bottom[1];
  if (any < 0x01000000u) return 0;
  const bool opaque = (top[0] & top[1] & bottom[0] & bottom[1]) >= 0xff000000u;
#if defined(__SSE2__)
  __m128i upper = pair(top), lower = pair(bottom);
  if (!opaque) upper = premultiply_pair(upper), lower = premultiply_pair(lower);
  // Down each column, then across.
  const __m128i left = weigh(_mm_unpacklo_epi16(upper, lower), wy);
  const __m128i right = weigh(_mm_unpackhi_epi16(upper, lower), wy);
  const __m128i columns = _mm_packs_epi32(left, right);  // left's four channels, then right's
  const __m128i across = weigh(_mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8)), wx);
  const __m128i narrow = _mm_packs_epi32(across, across);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(narrow, narrow)));
#else
  std::uint32_t t0 = top[0], t1 = top[1], t2 = bottom[0], t3 = bottom[1];
  if (!opaque) t0 = premultiply(t0), t1 = premultiply(t1), t2 = premultiply(t2), t3 = premultiply(t3);
  return lerp(lerp(t0, t2, wy), lerp(t1, t3, wy), wx);
#endif
}

// Texels premultiplied as they are, four at a time where it can.
inline void premultiply_row(const std::uint32_t* texels, std::uint32_t* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, opaque), opaque)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);  // opaque: as they are
      continue;
    }
    const __m128i low = premultiply_pair(_mm_unpacklo_epi8(four, zero));
    const __m128i high = premultiply_pair(_mm_unpackhi_epi8(four, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) out[i] = premultiply(texels[i]);
}

// The picture part being copied, read at 16.16 fixed-point texel positions
// measured from its top-left corner. A sample returns false where it does not
// reach into the part at all. Held by value, so the drawing loop keeps it in
// registers whatever it writes.
class Sampler {
 public:
  static constexpr int kShift = 16;
  static constexpr std::int64_t kOne = std::int64_t{1} << kShift;

  Sampler(const SourcePixels& pixels, const SDL_Rect& part)
      : origin_(pixels.pixels + static_cast<std::ptrdiff_t>(part.y) * pixels.pitch + static_cast<std::ptrdiff_t>(part.x) * 4),
        pitch_(pixels.pitch),
        width_(static_cast<unsigned>(part.w)),
        height_(static_cast<unsigned>(part.h)) {}

  // Inlined into every loop that samples: a call a pixel costs as much as the sample.
  [[gnu::always_inline]] bool nearest(std::int64_t u, std::int64_t v, std::uint32_t& out) const {
    const int x = static_cast<int>(u >> kShift), y = static_cast<int>(v >> kShift);
    if (static_cast<unsigned>(x) >= width_ || static_cast<unsigned>(y) >= height_) return false;
    out = premultiply(row(y)[x]);
    return true;
  }

  // Bilinear, for the pixel whose centre (u, v) falls on the part: the four
  // texels around it start half a texel up and to the left, and at the
  // part's edges its own edge texels repeat, so the edges stay sharp as in
  // SDL's own copies.
  [[gnu::always_inline]] bool blended(std::int64_t u, std::int64_t v, std::uint32_t& out) const {
    if (static_cast<unsigned>(u >> kShift) >= width_ || static_cast<unsigned>(v >> kShift) >= height_) return false;
    u -= kOne / 2;
    v -= kOne / 2;
    const int x = static_cast<int>(u >> kShift), y = static_cast<int>(v >> kShift);
    const std::uint32_t wx = static_cast<std::uint32_t>(u >> (kShift - 8)) & 0xff;
    const std::uint32_t wy = static_cast<std::uint32_t>(v >> (kShift - 8)) & 0xff;
    if (static_cast<unsigned>(x) < width_ - 1 && static_cast<unsigned>(y) < height_ - 1) {  // x, y >= 0 too
      out = mix(row(y) + x, row(y + 1) + x, wx, wy);
      return true;
    }
    const int last_x = static_cast<int>(width_) - 1, last_y = static_cast<int>(height_) - 1;
    const int x0 = std::clamp(x, 0, last_x), x1 = std::clamp(x + 1, 0, last_x);
    const std::uint32_t* top = row(std::clamp(y, 0, last_y));
    const std::uint32_t* bottom = row(std::clamp(y + 1, 0, last_y));
    const std::uint32_t upper[2] = {top[x0], top[x1]}, lower[2] = {bottom[x0], bottom[x1]};
    out = mix(upper, lower, wx, wy);
    return true;
  }

  // Texels `count` of them along row `y` from column `x`, premultiplied: what
  // nearest() and blended() give at texel centres.
  void texels(int x, int y, std::uint32_t* out, int count) const { premultiply_row(row(y) + x, out, count); }

  int width() const { return static_cast<int>(width_); }
  int height() const { return static_cast<int>(height_); }
  const std::uint32_t* row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(origin_ + static_cast<std::ptrdiff_t>(y) * pitch_);
  }

 private:
  const std::uint8_t* origin_;
  int pitch_;
  unsigned width_, height_;
};

// How a premultiplied ARGB sample lands on a target pixel: the copy's colour
// and alpha first, then source over destination in the target's layout.
class Blender {
 public:
  Blender(const SDL_PixelFormat& format, SDL_Color mod)
      : r_(format.Rshift), g_(format.Gshift), b_(format.Bshift), a_(format.Ashift), has_alpha_(format.Amask != 0),
        argb_(format.Rshift == 16 && format.Gshift == 8 && format.Bshift == 0 && (format.Amask == 0 || format.Ashift == 24)),
        plain_((mod.r & mod.g & mod.b & mod.a) == 255),
        used_(format.Rmask | format.Gmask | format.Bmask | format.Amask),
        mod_r_(times(mod.r, mod.a)), mod_g_(times(mod.g, mod.a)), mod_b_(times(mod.b, mod.a)), mod_a_(mod.a) {}

  void put(std::uint32_t& pixel, std::uint32_t s) const {
    std::uint32_t a = s >> 24, r = (s >> 16) & 0xff, g = (s >> 8) & 0xff, b = s & 0xff;
    if (!plain_) {
      a = times(a, mod_a_), r = times(r, mod_r_), g = times(g, mod_g_), b = times(b, mod_b_);
      s = (a << 24) | (r << 16) | (g << 8) | b;
    }
    if (a == 0) return;
    if (a == 255) {
      pixel = (argb_ ? s : (r << r_) | (g << g_) | (b << b_) | (255u << a_)) & used_;
      return;
    }
    const std::uint32_t keep = 255 - a;
    auto over = [&](int shift, std::uint32_t value) {
      return std::min<std::uint32_t>(255, value + times((pixel >> shift) & 0xff, keep)) << shift;
    };
    std::uint32_t out = over(r_, r) | over(g_, g) | over(b_, b);
    if (has_alpha_) out |= over(a_, a);
    pixel = out;
  }

  // The same for a row of samples (0: nothing there), four at a time where
  // the target is laid out as the samples are: the same pixels as put's.
  void put_row(std::uint32_t* pixels, const std::uint32_t* samples, int count) const {
    int i = 0;
#if defined(__SSE2__)
    if (argb_) {
      const __m128i zero = _mm_setzero_si128();
      const __m128i mod = _mm_set_epi16(static_cast<short>(mod_a_), static_cast<short>(mod_r_),
                                        static_cast<short>(mod_g_), static_cast<short>(mod_b_),
                                        static_cast<short>(mod_a_), static_cast<short>(mod_r_),
                                        static_cast<short>(mod_g_), static_cast<short>(mod_b_));
      const __m128i used = _mm_set1_epi32(static_cast<int>(used_));
      const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
      for (; i + 4 <= count; i += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(from, zero)) == 0xffff) continue;  // a transparent stretch
        if (plain_ && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(from, opaque), opaque)) == 0xffff) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_and_si128(from, used));  // covers them
          continue;
        }
        __m128i low = _mm_unpacklo_epi8(from, zero), high = _mm_unpackhi_epi8(from, zero);
        if (!plain_) low = times_lanes(low, mod), high = times_lanes(high, mod);
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i under = _mm_loadu_si128(at);
        const __m128i blended = _mm_and_si128(
            _mm_packus_epi16(over_lanes(low, _mm_unpacklo_epi8(under, zero)),
                             over_lanes(high, _mm_unpackhi_epi8(under, zero))),
            used);
        // A sample whose alpha comes to nothing leaves its pixel as it was.
        const __m128i nothing = _mm_cmpeq_epi32(_mm_srli_epi32(_mm_packus_epi16(low, high), 24), zero);
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(nothing, under), _mm_andnot_si128(nothing, blended)));
      }
    }
#endif
    for (; i < count; ++i)
      if (samples[i] != 0) put(pixels[i], samples[i]);
  }

 private:
  int r_, g_, b_, a_;
  bool has_alpha_, argb_, plain_;
  std::uint32_t used_;
  std::uint32_t mod_r_, mod_g_, mod_b_, mod_a_;
};

// One output row, from `x` for `count` pixels, the sample stepping as it
// goes: sampled a stretch at a time, then blended together.
template <bool kLinear>
void copy_row(const Sampler sampler, const Blender blender, std::uint32_t* out, int count, std::int64_t u,
              std::int64_t v, std::int64_t step_u, std::int64_t step_v) {
  constexpr int kStretch = 64;
  std::uint32_t samples[kStretch];
  for (int start = 0; start < count; start += kStretch) {
    const int n = std::min(kStretch, count - start);
    for (int i = 0; i < n; ++i, u += step_u, v += step_v) {
      std::uint32_t sample = 0;
      const bool hit = kLinear ? sampler.blended(u, v, sample) : sampler.nearest(u, v, sample);
      samples[i] = hit ? sample : 0;
    }
    blender.put_row(out + start, samples, n);
  }
}

// A straight row at the part's own size, from texel (x, y): each texel as
// it is, taken a stretch at a time, then blended.
void texel_row(const Sampler& sampler, const Blender& blender, std::uint32_t* out, int count, int x, int y) {
  constexpr int kStretch = 64;
  std::uint32_t samples[kStretch];
  for (int start = 0; start < count; start += kStretch) {
    const int n = std::min(kStretch, count - start);
    sampler.texels(x + start, y, samples, n);
    blender.put_row(out + start, samples, n);
  }
}

// Whole division rounded down and up, for a positive divisor.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
std::int64_t ceil_div(std::int64_t a, std::int64_t b) { return -floor_div(-a, b); }

// Narrows [first, end) to the steps i at which start + i * step lies in
// [0, limit): the pixels of a row whose samples fall on the part. A turned
// picture covers only a slanted band of its bounding box.
void keep_inside(std::int64_t start, std::int64_t step, std::int64_t limit, int& first, int& end) {
  std::int64_t low = first, high = end;  // high: one past
  if (step == 0) {
    if (start < 0 || start >= limit) high = low;
  } else if (step > 0) {
    low = std::max(low, ceil_div(-start, step));
    high = std::min(high, floor_div(limit - 1 - start, step) + 1);
  } else {
    low = std::max(low, ceil_div(start - (limit - 1), -step));
    high = std::min(high, floor_div(start, -step) + 1);
  }
  first = static_cast<int>(std::clamp<std::int64_t>(low, first, end));
  end = static_cast<int>(std::clamp<std::int64_t>(high, first, end));
}

#if defined(__SSE2__)
// A straight copy at a scale, row by row. Every row samples the same texel
// columns with the same weights across, so where each output pixel reads
// and how it weighs its two columns is worked out once for the copy; each
// row then mixes the columns it reads down once (rows y and y + 1 by the
// row's weight) and each pixel mixes two of those. The same numbers as
// Sampler::blended, which still takes the pixels at the part's edges.
class ScaledRows {
 public:
  // `u` is the sample at the area's first pixel, stepping by `step`;
  // pixels [first, end) fall on the part.
  ScaledRows(const Sampler& sampler, std::int64_t u, std::int64_t step, int first, int end)
      : sampler_(sampler), u_(u), step_(step), first_(first), end_(end), inner_first_(first), inner_end_(end) {
    // Inside: both columns a pixel mixes lie on the part.
    keep_inside(u - Sampler::kOne / 2, step, std::int64_t{sampler.width() - 1} << Sampler::kShift, inner_first_,
                inner_end_);
    if (inner_first_ >= inner_end_) return;
    from_ = static_cast<int>((u - Sampler::kOne / 2 + inner_first_ * step) >> Sampler::kShift);
    const int last = static_cast<int>((u - Sampler::kOne / 2 + (inner_end_ - 1) * step) >> Sampler::kShift) + 1;
    columns_.resize(static_cast<std::size_t>(last - from_ + 2) / 2 + 1);
    reads_.resize(static_cast<std::size_t>(inner_end_ - inner_first_));
    weights_.resize(reads_.size());
    for (int i = inner_first_; i < inner_end_; ++i) {
      const std::int64_t at = u - Sampler::kOne / 2 + i * step;
      const auto w = static_cast<std::uint32_t>(at >> (Sampler::kShift - 8)) & 0xff;
      reads_[static_cast<std::size_t>(i - inner_first_)] = static_cast<int>(at >> Sampler::kShift) - from_;
      weights_[static_cast<std::size_t>(i - inner_first_)].lanes = _mm_set1_epi32(static_cast<int>((w << 16) | (256 - w)));
    }
    last_ = last;
    samples_.resize(static_cast<std::size_t>(end - first));
  }

  // One row at sample height v, onto `out` (the area's row).
  void draw(const Blender& blender, std::uint32_t* out, std::int64_t v) {
    const std::int64_t up = v - Sampler::kOne / 2;
    const int y = static_cast<int>(up >> Sampler::kShift);
    std::uint32_t* samples = samples_.data();  // from first_
    int inner_first = inner_first_, inner_end = inner_end_;
    if (y < 0 || y + 1 >= sampler_.height() || inner_first >= inner_end) {
      inner_first = inner_end = end_;  // all by the edge rule
    } else {
      mix_columns(sampler_.row(y), sampler_.row(y + 1), static_cast<std::uint32_t>(up >> (Sampler::kShift - 8)) & 0xff);
      const auto* columns = reinterpret_cast<const std::int16_t*>(columns_.data());
      for (int i = inner_first; i < inner_end; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - inner_first);
        const std::int16_t* left = columns + reads_[k] * 4;
        const __m128i both = _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(left)),
                                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(left + 4)));
        const __m128i across = _mm_srli_epi32(_mm_madd_epi16(both, weights_[k].lanes), 8);
        const __m128i narrow = _mm_packs_epi32(across, across);
        samples[i - first_] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(narrow, narrow)));
      }
    }
    for (int i = first_; i < end_; ++i) {
      if (i == inner_first) i = inner_end;
      if (i >= end_) break;
      std::uint32_t sample = 0;
      samples[i - first_] = sampler_.blended(u_ + i * step_, v, sample) ? sample : 0;
    }
    blender.put_row(out + first_, samples_.data(), end_ - first_);
  }

 private:
  // Columns from_ to last_ of rows `top` and `bottom`, mixed down by wy as
  // mix() mixes them: four 16-bit channels a column.
  void mix_columns(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t wy) {
    const __m128i weights = _mm_set1_epi32(static_cast<int>((wy << 16) | (256 - wy)));
    const int width = sampler_.width();
    Lanes* out = columns_.data();
    for (int x = from_; x <= last_; x += 2, ++out) {
      const bool both = x + 1 < width;
      __m128i upper = both ? pair(top + x) : single(top + x);
      __m128i lower = both ? pair(bottom + x) : single(bottom + x);
      const std::uint32_t all = both ? top[x] & top[x + 1] & bottom[x] & bottom[x + 1] : top[x] & bottom[x];
      if (all < 0xff000000u) upper = premultiply_pair(upper), lower = premultiply_pair(lower);
      const __m128i left = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(upper, lower), weights), 8);
      const __m128i right = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(upper, lower), weights), 8);
      out->lanes = _mm_packs_epi32(left, right);
    }
  }

  const Sampler& sampler_;
  std::int64_t u_, step_;
  int first_, end_, inner_first_, inner_end_;
  int from_ = 0, last_ = -1;
  struct alignas(16) Lanes {
    __m128i lanes;
  };
  std::vector<Lanes> columns_;  // two columns each
  std::vector<int> reads_;  // the left column of each inside pixel, from from_
  std::vector<Lanes> weights_;
  std::vector<std::uint32_t> samples_;
};
#endif

// Right angles exactly, so a quarter turn maps pixel centres onto texel centres.
void turn_of(double angle, double& cs, double& sn) {
  const double turns = angle / 90.0;
  if (turns == std::floor(turns)) {
    const int quarter = ((static_cast<int>(std::fmod(turns, 4.0)) % 4) + 4) % 4;
    constexpr double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    cs = kCos[quarter];
    sn = kSin[quarter];
  } else {
    const double radians = angle * std::numbers::pi / 180.0;
    cs = std::cos(radians);
    sn = std::sin(radians);
  }
}

}  // namespace

SDL_Rect turned_bounds(const PixelCopy& copy) {
  const int dest_x = static_cast<int>(copy.dest.x), dest_y = static_cast<int>(copy.dest.y);
  const int dest_w = static_cast<int>(copy.dest.w), dest_h = static_cast<int>(copy.dest.h);
  double cs = 1, sn = 0;
  turn_of(copy.angle, cs, sn);
  const double cx = dest_x + dest_w / 2.0, cy = dest_y + dest_h / 2.0;
  const double reach_x = (std::fabs(cs) * dest_w + std::fabs(sn) * dest_h) / 2;
  const double reach_y = (std::fabs(sn) * dest_w + std::fabs(cs) * dest_h) / 2;
  return {static_cast<int>(std::floor(cx - reach_x)) - 1, static_cast<int>(std::floor(cy - reach_y)) - 1,
          static_cast<int>(std::ceil(2 * reach_x)) + 3, static_cast<int>(std::ceil(2 * reach_y)) + 3};
}

bool blend_premultiplied(const PremultipliedRow* rows, std::size_t count, SDL_Point at, SDL_Surface& target,
                         const SDL_Rect& clip, SDL_Color color) {
  if (target.format->BytesPerPixel != 4) return false;
  const SDL_Rect surface{0, 0, target.w, target.h};
  SDL_Rect area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&clip, &surface, &area)) return true;
  const Blender blender(*target.format, color);
  const bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
  for (std::size_t i = 0; i < count; ++i) {
    const PremultipliedRow& r = rows[i];
    const int y = at.y + r.y;
    if (y < area.y || y >= area.y + area.h) continue;
    const int from = std::max(at.x + r.x, area.x), to = std::min(at.x + r.x + r.count, area.x + area.w);
    if (from >= to) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch);
    blender.put_row(row + from, r.pixels + (from - at.x - r.x), to - from);
  }
  if (locked) SDL_UnlockSurface(&target);
  return true;
}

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

  double cs = 1, sn = 0;
  turn_of(copy.angle, cs, sn);
  const double cx = dest_x + dest_w / 2.0, cy = dest_y + dest_h / 2.0;
  // The output pixels the turned rectangle may cover, within the clip.
  const SDL_Rect covered = turned_bounds(copy);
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
  const Sampler sampler(source, part);
  const Blender blender(format, copy.color);
  auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * Sampler::kOne)); };
  const std::int64_t step_u = fixed(du_dx), step_v = fixed(dv_dx);
  // Unturned, unmirrored and at its own size, every pixel centre falls on a
  // texel centre: the texels are copied as they are.
  const bool straight = cs == 1 && sn == 0 && copy.flip == SDL_FLIP_NONE;
  const bool texel_for_texel = straight && dest_w == part.w && dest_h == part.h;
#if defined(__SSE2__)
  // At a scale: every row reads the same columns.
  std::optional<ScaledRows> scaled;
  if (straight && !texel_for_texel && source.linear) {
    const std::int64_t u = fixed(part.w / 2.0 + du_dx * (area.x + 0.5 - cx));
    int first = 0, end = area.w;
    keep_inside(u, step_u, std::int64_t{part.w} << Sampler::kShift, first, end);
    if (first >= end) return true;
    scaled.emplace(sampler, u, step_u, first, end);
  }
#endif
  const bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const double oy = y + 0.5 - cy, ox = area.x + 0.5 - cx;
    const std::int64_t u = fixed(part.w / 2.0 + du_dx * ox + du_dy * oy);
    const std::int64_t v = fixed(part.h / 2.0 + dv_dx * ox + dv_dy * oy);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch) +
                area.x;
    int first = 0, end = area.w;
    keep_inside(u, step_u, std::int64_t{part.w} << Sampler::kShift, first, end);
    keep_inside(v, step_v, std::int64_t{part.h} << Sampler::kShift, first, end);
    if (first >= end) continue;
    const std::int64_t row_u = u + first * step_u, row_v = v + first * step_v;
#if defined(__SSE2__)
    if (scaled) {
      scaled->draw(blender, row, v);
      continue;
    }
#endif
    if (texel_for_texel)
      texel_row(sampler, blender, row + first, end - first, static_cast<int>(row_u >> Sampler::kShift),
                static_cast<int>(row_v >> Sampler::kShift));
    else if (source.linear)
      copy_row<true>(sampler, blender, row + first, end - first, row_u, row_v, step_u, step_v);
    else
      copy_row<false>(sampler, blender, row + first, end - first, row_u, row_v, step_u, step_v);
  }
  if (locked) SDL_UnlockSurface(&target);
  return true;
}

}  // namespace engine
