#include "exchange/gedcom/GedPedigree.h"

#include "core/TextCase.h"

TPedigree GedPedigreeOf(const std::string& pedi, const std::string* adoptedBy) {
  const std::string kind = AnsiLowerCase(pedi);
  if (kind == "foster") return TPedigree::Foster;
  if (kind == "sealed") return TPedigree::Sealed;
  // An adoption into the family says more than a missing PEDI.
  if (kind != "adopted" && !(kind.empty() && adoptedBy)) return TPedigree::Birth;
  const std::string by = adoptedBy ? AnsiUpperCase(*adoptedBy) : std::string();
  if (by == "HUSB") return TPedigree::AdoptedByFather;
  if (by == "WIFE") return TPedigree::AdoptedByMother;
  return TPedigree::Adopted;
}

const char* GedPedigreeWord(TPedigree kind, bool seven) {
  switch (kind) {
    case TPedigree::Birth: return nullptr;
    case TPedigree::Adopted:
    case TPedigree::AdoptedByFather:
    case TPedigree::AdoptedByMother: return seven ? "ADOPTED" : "adopted";
    case TPedigree::Foster: return seven ? "FOSTER" : "foster";
    case TPedigree::Sealed: return seven ? "SEALED" : "sealed";
  }
  return nullptr;
}

const char* GedAdoptedBy(TPedigree kind) {
  if (kind == TPedigree::AdoptedByFather) return "HUSB";
  if (kind == TPedigree::AdoptedByMother) return "WIFE";
  if (kind == TPedigree::Adopted) return "BOTH";
  return nullptr;
}
