#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "engine/render/pixel_copy.h"

namespace engine {

// Pictures at an angle, turned once and kept: a limb swinging through the
// same angles cycle after cycle is sampled once per angle instead of every
// frame, and each later frame only blends the kept pixels. Angles are taken
// in steps that move the copy's farthest corner by at most kMaxShift of a
// pixel, too little to see; copies are kept by picture, part, size, step
// and flip (their colour is applied as they are blended). A copy is kept the
// second time it is asked for, so a picture that never comes back to an
// angle costs little more than drawing it directly. Past the budget, copies
// not drawn for a while make room; while every kept one is in use, new ones
// are drawn directly instead of pushing out what will be needed again.
class TurnedCopies final {
 public:
  static constexpr double kMaxShift = 0.25;  // output pixels
  static constexpr std::size_t kDefaultBudget = std::size_t{8} << 20;
  // The budget on a 540 x 960 output: the home title's swing and the limbs'
  // fit, and the window's memory limit holds it.
  static constexpr std::size_t kBudgetAt540x960 = std::size_t{28} * 540 * 960;
  // Copies of one swing grow with the cube of the output's size: each with
  // its square, and their number with the size, as the angle step shrinks
  // with the picture's reach. The budget grows so (never under the default).
  static std::size_t budget_for(int output_width, int output_height);
  static constexpr std::uint64_t kIdleFrames = 120;  // drawn frames

  struct Counts {
    std::uint64_t kept_draws = 0;    // drawn from a kept copy
    std::uint64_t direct_draws = 0;  // drawn straight from the picture
    std::uint64_t made = 0;          // copies turned and kept
    std::uint64_t dropped = 0;       // copies let go for the budget
  };

  explicit TurnedCopies(std::size_t budget_bytes = kDefaultBudget) : budget_(budget_bytes) {}

  // Draws as copy_pixels does, at the copy's angle taken to its step; the
  // texture's serial tells pictures apart (0: never kept).
  bool draw(const SourcePixels& source, std::uint64_t serial, SDL_Surface& target, const SDL_Rect& clip,
            const PixelCopy& copy);

  // Once per drawn frame.
  void end_frame() { ++frame_; }
  // Copies past a smaller budget go as room is next made.
  void set_budget(std::size_t bytes) { budget_ = bytes; }
  std::size_t budget() const { return budget_; }

  // The angle step, in degrees, for a copy of this size in output pixels.
  static double angle_step(int width, int height);
  // The angle a copy of this size is drawn at.
  static double stepped_angle(double degrees, int width, int height);
  // The same for a copy's rectangle as placed: a size a hair under a whole
  // pixel (a turned transform's rounding) counts as that pixel, so the step
  // stays put while the picture turns.
  static double stepped_angle(double degrees, const SDL_FRect& dest);

  const Counts& counts() const { return counts_; }
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return kept_.size(); }

 private:
  struct Key {
    std::uint64_t serial;
    SDL_Rect part;
    int width, height;
    std::int64_t step;
    int flip;
    bool linear;
    friend bool operator==(const Key& a, const Key& b) {
      return a.serial == b.serial && a.part.x == b.part.x && a.part.y == b.part.y && a.part.w == b.part.w &&
             a.part.h == b.part.h && a.width == b.width && a.height == b.height && a.step == b.step &&
             a.flip == b.flip && a.linear == b.linear;
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  // Only what a copy shows is kept: from each row, the pixels from its
  // first shown one to its last. A turned limb fills a slanted band of its
  // bounding box, so this keeps about half of the box.
  struct Kept {
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB8888, row after row
    std::vector<PremultipliedRow> rows;  // placed from the copy's whole-pixel corner
    std::uint64_t last_used = 0;
    std::size_t bytes() const { return pixels.size() * 4 + rows.size() * sizeof(PremultipliedRow); }
  };

  const Kept* make(const Key& key, const SourcePixels& source, const PixelCopy& stepped);
  // False when the budget cannot take this many bytes more now.
  bool make_room(std::size_t bytes);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = kIdleFrames;
  std::unordered_map<Key, Kept, KeyHash> kept_;
  std::unordered_set<Key, KeyHash> seen_;
  Counts counts_;
};

}  // namespace engine
