#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine {

// Scales one 32-bit surface up onto a rectangle of another of the same
// format, with linear filtering, a part at a time: each output pixel is
// worked out from the whole source by one fixed map, so parts redrawn on
// their own meet without seams and match a scaling of the whole.
class SurfaceScale final {
 public:
  // Brings the output pixels that `changed` (source pixels) can reach up
  // to date in `place` on `to`, scaled from all of `from`. The output
  // pixels written, inside `place` and `to`; empty when none.
  SDL_Rect scale(const SDL_Surface& from, const SDL_Rect& changed, SDL_Surface& to, const SDL_Rect& place);

 private:
  struct Tap {
    int first = 0;   // the source pixel on the left (above)
    int second = 0;  // the one on the right (below): the same at the edge
    std::uint32_t weight = 0;  // of the second, in 256ths
  };
  // One output column's (or row's) source pixels, for `size` output pixels
  // over `source` ones.
  static void make_taps(std::vector<Tap>& taps, int size, int source);
  // The output pixels in [0, taps.size()) that read a source pixel of [from, to).
  static void reach(const std::vector<Tap>& taps, int from, int to, int& first, int& end);

  std::vector<Tap> columns_, rows_;
  std::vector<std::uint16_t> lane_weights_;  // each column's weight, once per byte of a pixel
  int source_width_ = 0, source_height_ = 0;
  std::vector<std::uint32_t> row_above_, row_below_;  // the current rows, scaled across
  int above_ = -1, below_ = -1;  // the source rows they hold
};

}  // namespace engine
