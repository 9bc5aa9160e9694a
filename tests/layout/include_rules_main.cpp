// Checks the include rules of the source tree at ROOT and prints every include
// that breaks one, as "file:line: includes X: rule". Exit 1 when any does.
#include <iostream>

#include "tests/layout/include_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_rules ROOT\n";
    return 2;
  }
  const auto violations = layout::check_tree(argv[1]);
  for (const auto& v : violations)
    std::cout << v.file << ":" << v.line << ": includes \"" << v.include << "\": " << v.rule << "\n";
  if (violations.empty()) {
    std::cout << "every include keeps the layering\n";
    return 0;
  }
  std::cout << violations.size() << " includes break the layering\n";
  return 1;
}
