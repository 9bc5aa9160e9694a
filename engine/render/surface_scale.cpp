#include "engine/render/surface_scale.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// a + (b - a) * weight / 256 in each byte, rounded; two bytes at a time, each
// in a 16-bit lane (255 * 256 + 128 still fits).
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  constexpr std::uint32_t kHalf = 0x00800080u;
  const std::uint32_t even =
      (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight + kHalf) >> 8) & 0x00FF00FFu;
  const std::uint32_t odd =
      (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight + kHalf) & 0xFF00FF00u;
  return even | odd;
}

#if defined(__SSE2__)
// The same as mix() on four pixels, the weights of the second given per
// 16-bit lane (each pixel's weight four times): the low two pixels' in
// `low`, the high two's in `high`.
__m128i mix4(__m128i a, __m128i b, __m128i low, __m128i high) {
  const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256), half = _mm_set1_epi16(128);
  const __m128i lo = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_sub_epi16(whole, low)),
                                                 _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), low)),
                                   half);
  const __m128i hi = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), _mm_sub_epi16(whole, high)),
                                                 _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), high)),
                                   half);
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}
#endif

#if defined(__SSE2__)
// mix() at a quarter of the way from `near` to `far`, in every byte:
// (3 near + far + 2) / 4, the same rounding, as two byte averages
// (the inner one rounded down).
__m128i quarter_to(__m128i near, __m128i far) {
  const __m128i down = _mm_sub_epi8(_mm_avg_epu8(near, far), _mm_and_si128(_mm_xor_si128(near, far), _mm_set1_epi8(1)));
  return _mm_avg_epu8(near, down);
}
#endif

// out = mix(a, b, weight) over `count` pixels.
void mix_rows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, std::size_t count,
              std::uint32_t weight) {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (weight == 64 || weight == 192) {  // the rows of a doubling
    const std::uint32_t* near = weight == 64 ? a : b;
    const std::uint32_t* far = weight == 64 ? b : a;
    for (; i + 4 <= count; i += 4) {
      const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + i));
      const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(far + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), quarter_to(n, f));
    }
  }
  const __m128i w = _mm_set1_epi16(static_cast<short>(weight));
  for (; i + 4 <= count; i += 4) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mix4(va, vb, w, w));
  }
#endif
  for (; i < count; ++i) out[i] = mix(a[i], b[i], weight);
}

const std::uint32_t* row_of(const SDL_Surface& s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * s.pitch);
}

}  // namespace

void SurfaceScale::make_taps(std::vector<Tap>& taps, int size, int source) {
  taps.assign(static_cast<std::size_t>(size), Tap{});
  const double step = static_cast<double>(source) / size;
  for (int i = 0; i < size; ++i) {
    // Pixel centres onto pixel centres.
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(source - 1));
    Tap& t = taps[static_cast<std::size_t>(i)];
    t.first = static_cast<int>(at);
    t.second = std::min(t.first + 1, source - 1);
    t.weight = static_cast<std::uint32_t>(std::lround((at - t.first) * 256));
    if (t.weight == 256) {
      t.first = t.second;
      t.weight = 0;
    }
  }
}

void SurfaceScale::reach(const std::vector<Tap>& taps, int from, int to, int& first, int& end) {
  // The taps only move forward, so the ones reaching [from, to) are one run.
  const auto begin = std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) { return t.second < from; });
  const auto past = std::partition_point(begin, taps.end(), [&](const Tap& t) { return t.first < to; });
  first = static_cast<int>(begin - taps.begin());
  end = static_cast<int>(past - taps.begin());
}

SDL_Rect SurfaceScale::scale(const SDL_Surface& from, const SDL_Rect& changed, SDL_Surface& to, const SDL_Rect& place) {
  if (from.format->BytesPerPixel != 4 || to.format->BytesPerPixel != 4 || from.w <= 0 || from.h <= 0 ||
      place.w <= 0 || place.h <= 0)
    return {0, 0, 0, 0};
  if (static_cast<int>(columns_.size()) != place.w || source_width_ != from.w) {
    make_taps(columns_, place.w, from.w);
    lane_weights_.clear();
    for (const Tap& t : columns_) lane_weights_.insert(lane_weights_.end(), 4, static_cast<std::uint16_t>(t.weight));
  }
  if (static_cast<int>(rows_.size()) != place.h || source_height_ != from.h) make_taps(rows_, place.h, from.h);
  source_width_ = from.w;
  source_height_ = from.h;
  // In place's own pixels, kept inside the output surface.
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  reach(columns_, changed.x, changed.x + changed.w, x0, x1);
  reach(rows_, changed.y, changed.y + changed.h, y0, y1);
  x0 = std::max(x0, -place.x);
  y0 = std::max(y0, -place.y);
  x1 = std::min(x1, to.w - place.x);
  y1 = std::min(y1, to.h - place.y);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  const std::size_t across = static_cast<std::size_t>(x1 - x0);
  row_above_.resize(across);
  row_below_.resize(across);
  above_ = below_ = -1;
  // Each source row is scaled across once, then rows are mixed down.
  // Exactly twice the size (a 2x screen): output pixel 2j mixes source
  // pixels j - 1 and j by a quarter and three quarters, 2j + 1 pixels j and
  // j + 1, so four source pixels make eight output ones without a table.
  const bool twice = place.w == 2 * from.w;
  auto scale_across = [&](int source_row, std::vector<std::uint32_t>& out) {
    const std::uint32_t* in = row_of(from, source_row);
    std::size_t i = 0;
    auto by_table = [&](std::size_t end) {
      for (; i < end; ++i) {
        const Tap& t = columns_[static_cast<std::size_t>(x0) + i];
        out[i] = t.weight == 0 ? in[t.first] : mix(in[t.first], in[t.second], t.weight);
      }
    };
#if defined(__SSE2__)
    if (twice) {
      // From an even output column whose left neighbour exists, up to where
      // the source runs out.
      const std::size_t start = static_cast<std::size_t>(x0 < 2 ? 2 : x0 + (x0 % 2));
      by_table(std::min(start - static_cast<std::size_t>(x0), across));
      for (; i + 8 <= across; i += 8) {
        const std::size_t j = (static_cast<std::size_t>(x0) + i) / 2;
        if (j + 5 > static_cast<std::size_t>(from.w)) break;
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j));
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j - 1));
        const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j + 1));
        const __m128i even = quarter_to(here, left);  // mix(left, here, 192)
        const __m128i odd = quarter_to(here, right);  // mix(here, right, 64)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&out[i]), _mm_unpacklo_epi32(even, odd));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&out[i + 4]), _mm_unpackhi_epi32(even, odd));
      }
    } else {
      for (; i + 4 <= across; i += 4) {
        const Tap* t = &columns_[static_cast<std::size_t>(x0) + i];
        const __m128i a = _mm_set_epi32(static_cast<int>(in[t[3].first]), static_cast<int>(in[t[2].first]),
                                        static_cast<int>(in[t[1].first]), static_cast<int>(in[t[0].first]));
        const __m128i b = _mm_set_epi32(static_cast<int>(in[t[3].second]), static_cast<int>(in[t[2].second]),
                                        static_cast<int>(in[t[1].second]), static_cast<int>(in[t[0].second]));
        const auto* w = reinterpret_cast<const __m128i*>(&lane_weights_[4 * (static_cast<std::size_t>(x0) + i)]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&out[i]), mix4(a, b, _mm_loadu_si128(w), _mm_loadu_si128(w + 1)));
      }
    }
#else
    (void)twice;
#endif
    by_table(across);
  };
  for (int y = y0; y < y1; ++y) {
    const Tap& t = rows_[static_cast<std::size_t>(y)];
    if (t.first != above_) {
      if (t.first == below_) {
        std::swap(row_above_, row_below_);
        std::swap(above_, below_);
      } else {
        scale_across(t.first, row_above_);
        above_ = t.first;
      }
    }
    if (t.weight != 0 && t.second != below_) {
      scale_across(t.second, row_below_);
      below_ = t.second;
    }
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to.pixels) +
                                                 static_cast<std::ptrdiff_t>(place.y + y) * to.pitch) +
                place.x + x0;
    if (t.weight == 0) {
      std::copy(row_above_.begin(), row_above_.end(), out);
    } else {
      mix_rows(row_above_.data(), row_below_.data(), out, across, t.weight);
    }
  }
  return {place.x + x0, place.y + y0, x1 - x0, y1 - y0};
}

}  // namespace engine
