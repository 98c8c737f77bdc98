// Merging two persons entered twice: the kept person takes the chosen field
// values, every link of the other (parents it lacks, children, marriages,
// further relationships both ways, media, free-form entries, the selection)
// and the other is deleted, all in one transaction. What the editing rules
// forbid is refused with a German message before anything is written: one
// person with itself, with its own ancestor or partner, two different
// fathers or mothers, relations that demand both sexes.
#pragma once

#include <string>
#include <vector>

#include "db/MergeFields.h"

class TAhnenDB;

// Empty when keptId and goneId may be merged; otherwise why not.
std::string MergeRefusal(TAhnenDB& db, int keptId, int goneId);

// A source field of the kept person that gains citations of the other.
struct TJoinedSources {
  TMergeSourceField field;
  std::vector<TCitation> kept;   // its own, first
  std::vector<TCitation> added;  // the other's it lacked
};
// What a merge of goneId into keptId joins, field by field; fields the
// other adds nothing to are left out.
std::vector<TJoinedSources> SourcesToJoin(TAhnenDB& db, int keptId, int goneId);

// Merges goneId into keptId with the chosen field values and the citations
// of both in each source field (SourcesToJoin). Asks the open
// person views of both to close first (their unsaved changes would write
// over the merge); false when one refused, and nothing is changed. Throws
// EOrvelin with the refusal, and passes on a failure of the tables after
// rolling everything back. Open windows learn of every row changed, of the
// merge (TChangeKind::PersonMerged) and then of the deletion.
bool MergePersons(TAhnenDB& db, int keptId, int goneId, const TMergeChoices& choices);
