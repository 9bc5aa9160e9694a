#include "engine/window/frame_stepper.h"

#include <cmath>

namespace engine {

int FrameStepper::advance(double elapsed_seconds) {
  if (!(elapsed_seconds > 0)) return 0;  // also NaN: a clock that went backwards
  const double whole = std::round(elapsed_seconds / step_);
  if (whole >= 1 && whole <= max_steps_ && std::fabs(elapsed_seconds - whole * step_) < kSnapSeconds)
    elapsed_seconds = whole * step_;
  accumulator_ += elapsed_seconds;
  // The small epsilon absorbs rounding in the sum of snapped intervals.
  int steps = static_cast<int>(std::floor(accumulator_ / step_ + 1e-9));
  if (steps > max_steps_) {
    accumulator_ = 0;
    return max_steps_;
  }
  accumulator_ -= steps * step_;
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

}  // namespace engine
