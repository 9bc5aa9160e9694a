#include "engine/window/large_blocks.h"

#include <cstdlib>  // defines __GLIBC__ where it is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void give_large_blocks_back() {
#if defined(__GLIBC__)
  // Fixed thresholds: setting them stops the C library from raising them
  // (it may have done so already, while the content loaded). Free memory at
  // the heap's top goes back past the same size.
  constexpr int kOwnPagesFrom = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  mallopt(M_TRIM_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace engine
