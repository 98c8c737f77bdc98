// The relation codes of a relationship path: what one step's person is to
// the step before it, and the word each code stands for in a relation
// phrase. The sex code 0 gives the male word, every other code the female one.
#pragma once

#include <string>

enum TRelationCode : int {
  rcVater = 0,
  rcMutter = 1,
  rcSohn = 2,
  rcTochter = 3,
  rcEhemann = 4,
  rcEhefrau = 5,
  rcStart = 6,  // the first step of a path; it has no word
};

// "Vater", ..., "Ehefrau"; empty for rcStart and unknown codes.
std::string RelationWord(int code);
// What a person of this sex is as a child or as a partner.
TRelationCode ChildCode(int sex);
TRelationCode PartnerCode(int sex);
