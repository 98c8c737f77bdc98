// The indexes and lists a person sheet run fills while it walks the persons:
// the six directories (keys with their persons), the birth and death lists
// and the all-persons list (key and person pairs, sorted by key, persons
// with equal keys in walking order). The collection owns the persons; the
// indexes point at them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Verzeichnis.h"
#include "db/Person.h"
#include "html/HtmlSheetOptions.h"

using THtmlIndex = TVerzeichnis<TPersonDetail>;
using THtmlKeyedPersons = std::vector<std::pair<std::string, TPersonDetail*>>;

struct THtmlSheetIndexes {
  THtmlIndex firstNames, lastNames, places, buergerorte, occupations, sources;
  THtmlKeyedPersons birthList, deathList, allPersons;
  std::vector<std::unique_ptr<TPersonDetail>> owned;

  // Files the person under every key the options ask for and takes it over.
  // sourceSeparator splits source fields (option 28). Without fileNames the
  // person stands under no first or family name (a living person shown as
  // "Lebende Person" is no name of the directories).
  void Collect(std::unique_ptr<TPersonDetail> person, const THtmlSheetOptions& options,
               const std::string& sourceSeparator, bool fileNames = true);
  // Sorts the three lists by key (letter case ignored, equal keys keep
  // their order); called once after the last person.
  void Finish();
};

// The keys of a text split at commas: "Anna, Maria" gives Anna and Maria;
// a text that starts with a comma is one key.
std::vector<std::string> SplitKeys(const std::string& text);
// The birth sort key: the birth date unless empty or sort-only, else the
// baptism date unless its qualifier is sort-only; empty when neither.
std::string BirthListKey(const TPerson& p);
std::string DeathListKey(const TPerson& p);
