/*
 * Finds top ancestors, meaning persons with no known father or mother who have descendants over a
 * required number of generations. FindTopAncestors walks all persons in first-name order and tests
 * each with IsTopAncestor. IsTopAncestor filters by sex and parents, then asks HasGenerations,
 * which expands whole generations of children at a time. The walk reports progress, can be
 * stopped, and ends at kMaxTopAncestors hits.
 */
#include "db/TopAncestorSearch.h"

#include <algorithm>
#include <set>

#include "core/ConfigRecords.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/Person.h"
#include "db/Schema.h"

namespace {

// Whether some chain of children of the person is `generations` long. Each
// step takes the whole next generation (every person in it once); a
// generation seen before means the chain runs round a cycle for ever.
bool HasGenerations(TAhnenDB& db, const TPerson& person, int generations) {
  // Each generation is held as a sorted list of unique ids, so equal generations compare equal in
  // seen.
  std::vector<int> current{person.Id};
  std::set<std::vector<int>> seen{current};
  for (int g = 0; g < generations; ++g) {
    std::vector<int> next;
    for (int id : current) {
      std::unique_ptr<TPerson> p = db.getPerson(id);
      // Persons that cannot be loaded are skipped without ending the chain.
      if (!p || p->Id <= 0) continue;
      std::unique_ptr<TChildren> children = db.getChildren(*p);
      for (const auto& child : *children) next.push_back(child->Id);
    }
    // The line dies out before the required depth is reached.
    if (next.empty()) return false;
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    // For example, if A's only child is B and B's only child is A, then the generation {A} comes
    // back and the chain never ends.
    if (!seen.insert(next).second) return true;
    current = std::move(next);
  }
  return true;
}

}  // namespace

TTopAncestorCriteria TTopAncestorCriteria::FromOptions(const TDruckListOptions& options) {
  return {options.ChildGenerations(), !options.MenOnly()};
}

std::string TTopAncestorResult::StatusText() const {
  // The count reaches kMaxTopAncestors only when the walk stopped at the limit.
  if (ids.size() < static_cast<std::size_t>(kMaxTopAncestors))
    return std::to_string(ids.size()) + " Spitzenahnen gefunden.";
  return std::to_string(kMaxTopAncestors) + " Spitzenahnen angezeigt. Weitere Personen erfüllen das Suchkriterium.";
}

bool IsTopAncestor(TAhnenDB& db, const TPerson& person, const TTopAncestorCriteria& criteria) {
  // Unknown sex counts like female here.
  if (person.Geschlecht != sexMale && !criteria.womenToo) return false;
  if (person.Vater > 0 || person.Mutter > 0) return false;
  // A criterion of 0 or less still needs one generation of children.
  return HasGenerations(db, person, std::max(criteria.generations, 1));
}

TTopAncestorResult FindTopAncestors(TAhnenDB& db, const TTopAncestorCriteria& criteria, IRunProgress& progress) {
  TTopAncestorResult result;
  const int total = db.RecordCount(TableId::Person);
  TPersonIterator it(db, "vorname");
  int walked = 0;
  for (std::unique_ptr<TPersonDetail> p = it.first(); p && p->Id > 0; p = it.next()) {
    const bool found = IsTopAncestor(db, *p, criteria);
    if (found) result.ids.push_back(p->Id);
    // Progress is reported every 512 persons. Stopping is checked after each hit and at those same
    // steps, so a search that finds nothing still reacts.
    if (++walked % 512 == 0) progress.Progress(walked, total);
    if (found || walked % 512 == 0) {
      if (progress.StopWanted()) {
        result.cancelled = true;
        break;
      }
    }
    if (result.ids.size() >= static_cast<std::size_t>(kMaxTopAncestors)) break;
  }
  return result;
}
