// synthetic_gedcom: writes the benches' synthetic GEDCOM file without
// importing it, for timing whole processes (ovtool import under
// /usr/bin/time) and for comparisons with other programs.
//   synthetic_gedcom --out FILE [--persons N] [--rich] [--citations]
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/BenchSupport.h"
#include "bench/SyntheticGedcom.h"

int main(int argc, char* argv[]) {
  TSyntheticGedcomSize size;
  std::string out;
  ReadOptions(argc, argv, [&](const std::string& a, const char* value) {
    if (a == "--citations") {
      size.citations = TSyntheticGedcomSize::Citations::OnePerEvent;
      return false;
    }
    if (a == "--rich") {
      size.rich = true;
      return false;
    }
    if (a == "--persons") size.persons = std::atoi(value);
    else if (a == "--out") out = value;
    else {
      std::cerr << "unknown option " << a << '\n';
      std::exit(2);
    }
    return true;
  });
  if (out.empty() || size.persons <= 0) {
    std::cerr << "synthetic_gedcom --out FILE [--persons N] [--rich] [--citations]\n";
    return 2;
  }
  try {
    const TSyntheticGedcomCounts c = WriteSyntheticGedcom(out, size);
    std::cout << c.persons << " persons, " << c.families << " families, " << c.lines << " lines\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
