// How much of one GEDCOM file another one holds, by tag path and value: the
// measure of what an import followed by an export loses. Every line with a
// value counts once (CONC and CONT joined, blanks folded), except the header,
// the trailer and pointers (record numbers change between programs).
#pragma once

#include <string>
#include <vector>

struct TGedComparison {
  long values = 0;   // (path, value) pairs of the original
  long inPlace = 0;  // of them found under the same path in the other file
  long anywhere = 0; // whose value stands anywhere in the other file, also inside a longer text
  double InPlaceShare() const { return values ? 100.0 * inPlace / values : 100.0; }
  double AnywhereShare() const { return values ? 100.0 * anywhere / values : 100.0; }
};

// Both files read with the project's reader (any character set it reads).
// lost, when given, receives "path value" of each pair not in its place,
// marked "*" when the value is nowhere in the other file.
TGedComparison CompareGedcomFiles(const std::string& original, const std::string& exported,
                                  std::vector<std::string>* lost = nullptr);
