// The fields of a person that merging two persons chooses between, in the
// order the merge window shows them: each with its German label, its value
// as shown and how it is taken from one record into another. An event's
// date goes with its qualifier; parents are no field (the merge keeps the
// one parent the two may have of each kind). The source fields are no
// choice either: the kept person's field takes the citations of both.
#pragma once

#include <string>
#include <vector>

#include "db/Citation.h"
#include "db/Person.h"

struct TMergeField {
  const char* name;                                  // the field's code name, also for ovtool and object names
  const char* label;                                 // as the window shows it
  std::string (*text)(const TPersonDetail& person);  // empty when the person has no value
  void (*take)(TPersonDetail& into, const TPersonDetail& from);
};

const std::vector<TMergeField>& MergeFields();
// The field of that code name, or nullptr.
const TMergeField* MergeFieldNamed(const std::string& name);

// The source fields whose citations a merge joins, with their labels.
struct TMergeSourceField {
  TSourceField field;
  const char* label;
};
const std::vector<TMergeSourceField>& MergeSourceFields();
// The citations of gone that kept lacks, in gone's order: a citation of the
// same source with the same page is there already, and is added once. Their
// ids are cleared, as they are stored anew for the kept person.
std::vector<TCitation> AddedCitations(const std::vector<TCitation>& kept, const std::vector<TCitation>& gone);

// Per field of MergeFields(): true where the value of the person that goes
// is taken, false where the kept person's stays.
using TMergeChoices = std::vector<bool>;

// The kept person's values, each empty one filled from the other person.
TMergeChoices DefaultMergeChoices(const TPersonDetail& kept, const TPersonDetail& gone);
// kept with the chosen values of gone; a short choices list takes the kept
// person's value for the fields beyond it.
TPersonDetail MergedFields(const TPersonDetail& kept, const TPersonDetail& gone, const TMergeChoices& choices);
