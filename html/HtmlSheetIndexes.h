// The indexes and lists a person sheet run fills while it walks the persons:
// the six directories (keys with their persons), the birth and death lists
// and the all-persons list (key and person pairs, sorted by key, persons
// with equal keys in walking order). The keys come from each person's whole
// record; the indexes keep only its plain record (names, dates, place, id),
// which the pages name it by: a run over a million persons cannot keep
// every whole record until its sheet is written.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/Verzeichnis.h"
#include "db/Person.h"
#include "html/HtmlSheetOptions.h"

using THtmlIndex = TVerzeichnis<const TPerson>;
using THtmlKeyedPersons = std::vector<std::pair<std::string, const TPerson*>>;

struct THtmlSheetIndexes {
  THtmlIndex firstNames, lastNames, places, buergerorte, occupations, sources;
  THtmlKeyedPersons birthList, deathList, allPersons;
  // The plain records the run gave no other home (Keep).
  std::deque<TPerson> kept;

  // Files the person under every key the options ask for, as shown: record
  // gives the keys (a living person's cut to its name gives none but that),
  // shown stands in the indexes and must outlive them. sourceSeparator
  // splits source fields (option 28). Without fileNames the person stands
  // under no first or family name (a living person shown as "Lebende
  // Person" is no name of the directories).
  void Collect(const TPersonDetail& record, const TPerson& shown, const THtmlSheetOptions& options,
               const std::string& sourceSeparator, bool fileNames = true);
  // A copy of the plain record, kept as long as the indexes.
  const TPerson& Keep(const TPerson& person) { return kept.emplace_back(person); }
  // Sorts the three lists by key (letter case ignored, equal keys keep
  // their order); called once after the last person.
  void Finish();
  // Lets go of the directories and date lists but the sources' and the
  // all-persons list, once their pages are written.
  void ForgetWrittenIndexes();
};

// The keys of a text split at commas: "Anna, Maria" gives Anna and Maria;
// a text that starts with a comma is one key.
std::vector<std::string> SplitKeys(const std::string& text);
// The birth sort key: the birth date unless empty or sort-only, else the
// baptism date unless its qualifier is sort-only; empty when neither.
std::string BirthListKey(const TPerson& p);
std::string DeathListKey(const TPerson& p);
