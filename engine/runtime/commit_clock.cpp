/*
 * Reads the coarse monotonic clock, or steady_clock where that is undefined or fails; 3 s and
 * 500000000 ns give 3.5.
 */
#include "engine/runtime/commit_clock.h"

#include <chrono>
#include <time.h>

namespace engine {

double commit_clock_seconds() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
