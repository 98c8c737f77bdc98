// ged_compare: how much of a GEDCOM file another one holds (see GedCompare.h).
//   ged_compare ORIGINAL OTHER [--lost]
// prints "pairs N  in place P %  anywhere A %"; --lost also lists each pair
// not in its place ("*": its value is nowhere in the other file).
#include <cstdio>
#include <iostream>
#include <string>

#include "bench/GedCompare.h"

int main(int argc, char* argv[]) {
  if (argc < 3 || (argc == 4 && std::string(argv[3]) != "--lost") || argc > 4) {
    std::cerr << "ged_compare ORIGINAL OTHER [--lost]\n";
    return 2;
  }
  try {
    std::vector<std::string> lost;
    const TGedComparison c = CompareGedcomFiles(argv[1], argv[2], argc == 4 ? &lost : nullptr);
    std::printf("pairs %ld  in place %.1f %%  anywhere %.1f %%\n", c.values, c.InPlaceShare(), c.AnywhereShare());
    for (const std::string& l : lost) std::cout << l << '\n';
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
