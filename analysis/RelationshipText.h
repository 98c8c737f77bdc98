// What the relationship calculator shows: the two sentences naming the
// relationship both ways (renamed by the naming rules) and the detail text
// with the common ancestor and the two chains through every person between.
// Persons appear by their labels (listText: name, dates, place, " [id]");
// the double-click of the detail text finds a person by the id in brackets.
#pragma once

#include <string>
#include <vector>

#include "analysis/RelationRules.h"
#include "analysis/RelationSearch.h"

class IRunProgress;
class TAhnenDB;

struct TRelationshipQuery {
  int person1 = 0;
  int person2 = 0;
  // The labels shown for the two persons.
  std::string label1, label2;
  // False: only blood relationships (partner links are not followed).
  bool withPartners = true;
};

struct TRelationshipText {
  std::vector<std::string> result;  // lines of the two sentences
  std::vector<std::string> detail;  // lines of the common ancestor and the chains
};

// Searches and names; no chain (also after a stop during the search) gives
// the sentence "Keine Verwandtschaft zwischen ..." and no detail.
TRelationshipText FindRelationship(TAhnenDB& db, const TRelationshipQuery& query, const TRelationRules& rules,
                                   IRunProgress& run);
// The texts of a path found between the two persons of the query.
TRelationshipText DescribeRelationship(TAhnenDB& db, const std::vector<TPath>& path, const TRelationshipQuery& query,
                                       const TRelationRules& rules, IRunProgress& run);

// The person id a double-click at a word of the detail text names: before
// is the text up to one character before the word, from the text from there
// on. The id is in the first "[...]" of from; when from has a "]" with no
// "[" before it, the id runs from the last "[" of before to that "]". 0 when
// there is none or it is no number.
int PersonIdAtWord(const std::string& before, const std::string& from);
