// Checks the include rules of the source tree at ROOT and prints every include
// that breaks one, as "file:line: includes X: rule", and every row of the rules
// that no longer matches the tree. Exit 1 when any does.
#include <iostream>

#include "tests/layout/include_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_rules ROOT\n";
    return 2;
  }
  const auto table_faults = layout::check_tables(argv[1]);
  for (const auto& fault : table_faults) std::cout << fault << "\n";
  const auto violations = layout::check_tree(argv[1]);
  for (const auto& v : violations)
    std::cout << v.file << ":" << v.line << ": includes \"" << v.include << "\": " << v.rule << "\n";
  if (violations.empty() && table_faults.empty()) {
    std::cout << "every include keeps the layering\n";
    return 0;
  }
  if (!table_faults.empty()) std::cout << table_faults.size() << " rows or folders do not match the tree\n";
  if (!violations.empty()) std::cout << violations.size() << " includes break the layering\n";
  return 1;
}
