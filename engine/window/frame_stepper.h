#pragma once

namespace engine {

// Turns wall time into fixed game frames: the game's balance counts frames, so
// it steps at 60 Hz whatever rate the display draws at. After a stall (a
// dragged window, a slow disk) it catches up at most a few frames and drops
// the rest rather than freezing in a spiral of catch-up work.
class FrameStepper final {
 public:
  static constexpr double kDefaultStep = 1.0 / 60.0;
  static constexpr int kDefaultMaxSteps = 5;
  // Display intervals this close to a whole number of steps count as exactly
  // that many, so vsync jitter on a 60 Hz display never gives 0 then 2 steps.
  static constexpr double kSnapSeconds = 0.0003;

  explicit FrameStepper(double step = kDefaultStep, int max_steps = kDefaultMaxSteps)
      : step_(step), max_steps_(max_steps) {}

  // How many frames to step for this much wall time since the last call.
  int advance(double elapsed_seconds);
  // After a pause: the time away is not made up.
  void reset() { accumulator_ = 0; }

 private:
  double step_;
  int max_steps_;
  double accumulator_ = 0;
};

}  // namespace engine
