// The kind of a child's link to its parents in GEDCOM words: read from the
// PEDI line of its FAMC and the ADOP line of an adoption into that family,
// written back as PEDI and, for an adoption, an ADOP event naming the family.
#pragma once

#include <string>

#include "db/Pedigree.h"

// pedi as written, in any case (empty when there is none); adoptedBy: the
// ADOP line (HUSB, WIFE, BOTH) of an adoption into the same family, or null
// when there is no such adoption.
TPedigree GedPedigreeOf(const std::string& pedi, const std::string* adoptedBy);

// The PEDI value of a kind ("adopted"; in 7.0 "ADOPTED"), null for a birth child.
const char* GedPedigreeWord(TPedigree kind, bool seven);

// The ADOP line below the FAMC of an adoption event ("HUSB", "WIFE",
// "BOTH"), null for a child not adopted.
const char* GedAdoptedBy(TPedigree kind);
