#include "db/Pedigree.h"

TPedigree PedigreeOf(int stored) {
  return stored >= 0 && stored <= static_cast<int>(TPedigree::Sealed) ? static_cast<TPedigree>(stored)
                                                                       : TPedigree::Birth;
}

std::string PedigreeText(TPedigree kind, bool father) {
  switch (kind) {
    case TPedigree::Birth: return {};
    case TPedigree::Adopted: return "adoptiert";
    case TPedigree::AdoptedByFather: return father ? "adoptiert" : std::string();
    case TPedigree::AdoptedByMother: return father ? std::string() : "adoptiert";
    case TPedigree::Foster: return "Pflegekind";
    case TPedigree::Sealed: return "gesiegelt";
  }
  return {};
}

std::string PedigreeAside(int stored, bool father) {
  const std::string text = PedigreeText(PedigreeOf(stored), father);
  return text.empty() ? text : " (" + text + ")";
}
