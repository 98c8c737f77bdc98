/*
 * Checks planned relation changes against the stored data through TAhnenDB. The refusal functions
 * build on the ancestor walk and the sex test, and return empty text when the change may go ahead.
 */
#include "db/Relations.h"

#include <set>
#include <vector>

#include "core/Sex.h"
#include "db/AhnenDB.h"

bool IsAncestor(TAhnenDB& db, int ancestorId, int personId) {
  if (ancestorId <= 0 || personId <= 0) return false;
  // Seeding seen with personId lets a cycle back to it end, and each parent is queued once.
  std::set<int> seen{personId};
  std::vector<int> todo{personId};
  while (!todo.empty()) {
    const int id = todo.back();
    todo.pop_back();
    const auto p = db.getPerson(id);
    for (int parent : {p->Vater, p->Mutter}) {
      if (parent <= 0) continue;
      if (parent == ancestorId) return true;
      if (seen.insert(parent).second) todo.push_back(parent);
    }
  }
  return false;
}

int SexDemandedByRelations(TAhnenDB& db, int personId) {
  if (personId <= 0) return sexUnknown;
  TPerson asMan, asWoman;
  asMan.Id = asWoman.Id = personId;
  asMan.Geschlecht = sexMale;
  asWoman.Geschlecht = sexFemale;
  // The same id is posed as male and as female, so relations are asked for once per sex.
  const bool male = db.hasChildren(asMan) || !db.getPartners(asMan)->Empty();
  const bool female = db.hasChildren(asWoman) || !db.getPartners(asWoman)->Empty();
  if (male && female) return -1;
  if (male) return sexMale;
  if (female) return sexFemale;
  return sexUnknown;
}

std::string SexChangeRefusal(TAhnenDB& db, int personId, int shownSex, int newSex) {
  if (newSex == shownSex) return {};
  const int demanded = SexDemandedByRelations(db, personId);
  // When the person shows male and is demanded male, giving them female falls through to the last
  // text. The last text also refuses any change for -1.
  if (demanded == sexUnknown || demanded == newSex) return {};
  if (demanded == sexMale && shownSex != sexMale)
    return "Diese Person ist als Vater oder Ehemann eingetragen und kann daher nur männlich sein.";
  if (demanded == sexFemale && shownSex != sexFemale)
    return "Diese Person ist als Mutter oder Ehefrau eingetragen und kann daher nur weiblich sein.";
  return "Aenderungen am Geschlecht sind nicht erlaubt, wenn Partner oder Kinder zugewiesen sind! "
         "Entfernen Sie zuerst diese Beziehungen.";
}

std::string ParentAssignmentRefusal(TAhnenDB& db, int parentId, int childId) {
  if (parentId == childId) return "Eine Person kann nicht ihr eigener Elternteil sein.";
  // The argument order matters. If person 5's father is 9, making 5 a parent of 9 finds 9 above 5
  // and is refused.
  if (IsAncestor(db, childId, parentId)) {
    return "Eine Person kann nicht ihr eigener Vorfahre sein.\n\n\"" + db.personText(childId) +
           "\" ist bereits ein Vorfahre von \"" + db.personText(parentId) + "\".";
  }
  return {};
}
