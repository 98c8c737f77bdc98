// How a person is the child of the parents stored with it (Vater, Mutter):
// born to them, adopted by both or by one of them, fostered, sealed. Kept in
// the person's column "Abstammung"; 0 is a birth child.
#pragma once

#include <string>

enum class TPedigree : int {
  Birth = 0,
  Adopted = 1,           // by both parents
  AdoptedByFather = 2,   // the mother is the birth mother
  AdoptedByMother = 3,
  Foster = 4,
  Sealed = 5,
};

// A stored value outside the list reads as a birth child.
TPedigree PedigreeOf(int stored);

// The word beside a parent in the person view and the person text:
// "adoptiert", "Pflegekind", "gesiegelt"; empty where that parent is the
// birth parent.
std::string PedigreeText(TPedigree kind, bool father);

// The same in brackets after a parent's name (" (adoptiert)"), from the
// stored value; empty for a birth parent.
std::string PedigreeAside(int stored, bool father);
