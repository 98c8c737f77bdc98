// Merging two persons entered twice: the kept person takes the chosen field
// values, every link of the other (parents it lacks, children, marriages,
// further relationships both ways, media, free-form entries, the selection)
// and the other is deleted, all in one transaction. Nothing either brought
// is lost: sources and comments are joined, differing values kept as
// free-form entries, two marriages with one partner become one. What the
// editing rules forbid is refused with a German message before anything is
// written: one person with itself, with its own ancestor or partner, two
// different fathers or mothers, persons of different known sex, relations
// that demand both sexes.
#pragma once

#include <string>
#include <vector>

#include "db/MarriageMerge.h"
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

// Everything a merge with these choices does beyond moving links.
struct TMergePlan {
  TMergedValues values;  // the merged fields; aside also holds the marriages' differing values
  std::vector<TJoinedSources> sources;
  std::vector<TMarriageJoin> marriages;

  // What the merge joined and kept aside, a German line each, as ovtool
  // prints them and the duplicate window shows them.
  std::vector<std::string> Lines() const;
};
TMergePlan PlanMerge(TAhnenDB& db, int keptId, int goneId, const TMergeChoices& choices);

// Merges goneId into keptId as PlanMerge plans it. Asks the open
// person views of both to close first (their unsaved changes would write
// over the merge); false when one refused, and nothing is changed. Throws
// EOrvelin with the refusal, and passes on a failure of the tables after
// rolling everything back. Open windows learn of every row changed, of the
// merge (TChangeKind::PersonMerged) and then of the deletion.
// done, when given, receives what was done.
bool MergePersons(TAhnenDB& db, int keptId, int goneId, const TMergeChoices& choices, TMergePlan* done = nullptr);
