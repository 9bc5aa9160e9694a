#include <iostream>

#include "app/modes.h"

namespace app {

int run_window(const LaunchContext&) {
  std::cerr << "gymtap: this build has no window yet; use --headless --script FILE\n";
  return 1;
}

}  // namespace app
