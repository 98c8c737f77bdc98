// How a person is the child of the parents stored with it (Vater, Mutter):
// born to them, adopted by both or by one of them, fostered, sealed. Kept in
// the person's column "Abstammung" (0: a birth child), which no person record
// holds, so that saving a person leaves it as it is.
#pragma once

#include <string>
#include <unordered_map>

class TAhnenDB;
class TPersonDetail;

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

// The stored kind of a person; 0 for none or no such person.
int StoredPedigree(TAhnenDB& db, int personId);
void StorePedigree(TAhnenDB& db, int personId, TPedigree kind);
// Every person that is no birth child, with its stored kind.
std::unordered_map<int, int> StoredPedigrees(TAhnenDB& db);
// The same for a person of the open database (AhnenDB); 0 without one.
int StoredPedigreeOf(const TPersonDetail& person);
