// The fields of a person that merging two persons chooses between, in the
// order the merge window shows them: each with its German label, its value
// as shown and how it is taken from one record into another. An event's
// date goes with its qualifier; parents are no field (the merge keeps the
// one parent the two may have of each kind). The source fields are no
// choice either: the kept person's field takes the citations of both.
// Nothing either person brought is lost: a value that differs from the one
// chosen is kept as a free-form entry ("Geburtsort (abweichend)"), and a
// text field may hold both values.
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
  // Sets into's field to both values, into's first; null where the field
  // cannot hold two (dates, sex, yes/no).
  void (*join)(TPersonDetail& into, const TPersonDetail& from) = nullptr;
  // The title of the free-form entry that keeps a differing value; null
  // where no value can be lost (sex: persons of different sex are never
  // merged; the correspondence mark).
  const char* aside = nullptr;
  bool isDate = false;  // the entry keeps the date with its qualifier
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

// Per field of MergeFields(): which value the merged person holds. Both is
// for fields with a join only; elsewhere it counts as Kept.
enum class TMergeChoice { Kept, Gone, Both };
using TMergeChoices = std::vector<TMergeChoice>;

// The kept person's values, each empty one filled from the other person;
// two different comments are both kept.
TMergeChoices DefaultMergeChoices(const TPersonDetail& kept, const TPersonDetail& gone);

// A value of one person that the merged one does not hold in its field,
// kept as a free-form entry of the merged person.
struct TMergeAside {
  std::string title;  // "Geburtsort (abweichend)"
  std::string text;   // the value as shown
  std::string date = kNoDate;
  int qualifier = 0;
};
// A field that holds the values of both.
struct TMergeJoined {
  const char* label;
  std::string added;  // the other person's value as shown, its lines joined by " / "
};
struct TMergedValues {
  TPersonDetail person;  // kept with the chosen values
  std::vector<TMergeJoined> joined;
  std::vector<TMergeAside> aside;
};
// kept with the chosen values of gone, and what else keeps the values that
// differ; a short choices list takes the kept person's value for the fields
// beyond it. The other's part of a joined comment is marked with its
// person text.
TMergedValues MergedValues(const TPersonDetail& kept, const TPersonDetail& gone, const TMergeChoices& choices);

// A date with its qualifier as the window shows it; empty without a date.
std::string MergeDateText(const std::string& date, int qualifier);
// The marker line above the other person's lines in a joined comment.
std::string JoinedCommentMarker(const std::string& otherText);
// Two texts of one line as a field holding both: "Bäcker / Müller".
std::string JoinedText(const std::string& kept, const std::string& other);
