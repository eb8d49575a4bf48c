// include_check SRC_ROOT: prints each fault of the layering of SRC_ROOT and exits 1 when there
// is one; the test command runs it on src/.
#include <iostream>

#include "include_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_check SRC_ROOT\n";
    return 2;
  }
  const auto faults = CheckIncludes(argv[1]);
  for (const auto& f : faults) std::cout << f << "\n";
  if (!faults.empty()) return 1;
  std::cout << "include check: every include keeps to its layer, no folder headers include each other\n";
  return 0;
}
