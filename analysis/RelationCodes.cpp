/*
 * Maps relation codes to their words and picks the child or partner code from a sex code.
 */
#include "analysis/RelationCodes.h"

#include "core/Sex.h"

std::string RelationWord(int code) {
  static const char* const kWords[] = {"Vater", "Mutter", "Sohn", "Tochter", "Ehemann", "Ehefrau"};
  // Indexes the word list by the code itself, which relies on rcVater being 0 through rcEhefrau
  // being 5.
  return code >= rcVater && code <= rcEhefrau ? kWords[code] : "";
}

// Every sex code other than sexMale gives the female code; PartnerCode does the same.
TRelationCode ChildCode(int sex) { return sex == sexMale ? rcSohn : rcTochter; }

TRelationCode PartnerCode(int sex) { return sex == sexMale ? rcEhemann : rcEhefrau; }
