// Writes the manual page gymtap(6) on standard output, from the --help text.
#include <iostream>

#include "app/command_line.h"
#include "app/man_page.h"

int main(int argc, char** argv) {
  std::cout << app::man_page(app::usage_text(), GYMTAP_VERSION, argc > 1 ? argv[1] : "2026-12-31");
  return std::cout ? 0 : 1;
}
