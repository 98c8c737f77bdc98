// When both persons of a merge were married to the same partner, their two
// marriages become one: the kept person's values stay, its empty ones are
// filled from the other marriage, a differing date or place is kept as a
// free-form entry of the merged person naming the partner, the comments
// and the citations of both are joined. Children need nothing: they name
// their parents, and both parents end as the same two persons.
#pragma once

#include <string>
#include <vector>

#include "db/MergeFields.h"

class TAhnenDB;

struct TMarriageJoin {
  TEheRec joined;           // the kept person's marriage with the other's values joined in
  int goneMarriage = 0;     // the other's, deleted by the merge
  std::string partnerText;  // "Eva Roth [3]"
};

// The marriages of goneId with a partner keptId is married to as well,
// joined; differing values are added to aside. Partners unknown (id 0) are
// no same partner.
std::vector<TMarriageJoin> SamePartnerMarriages(TAhnenDB& db, int keptId, int goneId, std::vector<TMergeAside>& aside);
