/*
 * Checks and writes the parent links of persons: refusal texts for taking a father, mother or
 * child, writes that set or clear a child's Vater or Mutter and store the child with db.update,
 * and the partners of a parent offered as the other parent. The refusal functions put sex checks
 * on top of ParentAssignmentRefusal.
 */
#include "db/ParentAssignment.h"

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Relations.h"

// Mutter for a female parent; Vater for any other sex, unknown included.
int& ParentField(TPerson& child, int parentSex) { return parentSex == sexFemale ? child.Mutter : child.Vater; }

// When parent and child are one person, the general refusal is returned as it is; otherwise a sex
// that does not fit the role wins over it.
std::string ParentRefusal(TAhnenDB& db, const TPerson& parent, const TPerson& child, bool father) {
  const std::string refusal = ParentAssignmentRefusal(db, parent.Id, child.Id);
  // Oneself first: that message says more than the sex.
  if (parent.Id == child.Id) return refusal;
  if (father && parent.Geschlecht != sexMale) return "Der Vater muss männlichen Geschlechts sein!";
  if (!father && parent.Geschlecht != sexFemale) return "Die Mutter muss weiblichen Geschlechts sein!";
  return refusal;
}

void AssignParent(TAhnenDB& db, TPerson& child, int parentId, bool father) {
  (father ? child.Vater : child.Mutter) = parentId;
  db.update(child);
}

// A parent that the refresh no longer finds (Id 0 or below) is cleared, so the next update drops
// the link to a missing person.
void SyncParentsFromTable(TPersonDetail& child) {
  if (child.refreshFather().Id <= 0) child.Vater = 0;
  if (child.refreshMother().Id <= 0) child.Mutter = 0;
}

// False when the field is already unset. Both fields are synced first, so the same update also
// drops a dangling link to the other parent.
bool ReleaseParent(TAhnenDB& db, TPersonDetail& child, bool father) {
  if ((father ? child.Vater : child.Mutter) <= 0) return false;
  SyncParentsFromTable(child);
  (father ? child.Vater : child.Mutter) = 0;
  db.update(child);
  if (father) child.refreshFather();
  else child.refreshMother();
  return true;
}

std::string ChildRefusal(TAhnenDB& db, const TPerson& parent, const TPerson& child) {
  const std::string refusal = ParentAssignmentRefusal(db, parent.Id, child.Id);
  if (child.Id == parent.Id) return refusal;
  // An unknown-sex parent passes both of these checks and gets the sex message.
  if (parent.Geschlecht == sexMale && child.Vater != 0)
    return "\"" + child.listText() + "\" ist bereits ein Vater zugewiesen!";
  if (parent.Geschlecht == sexFemale && child.Mutter != 0)
    return "\"" + child.listText() + "\" ist bereits eine Mutter zugewiesen!";
  if (parent.Geschlecht != sexMale && parent.Geschlecht != sexFemale)
    return "Das Geschlecht des Elternteils \"" + parent.listText() + "\" muss bekannt sein !";
  return refusal;
}

// Nothing is offered when the child already has a parent of the other sex. Otherwise every partner
// of that sex with a positive Id and no refusal is offered as a copy.
std::unique_ptr<TPersons> OtherParentsToOffer(TAhnenDB& db, TPersonDetail& parent, const TPerson& child) {
  auto offered = std::make_unique<TPersons>();
  // For a parent of unknown sex, the other sex is taken as male.
  const int otherSex = parent.Geschlecht == sexMale ? sexFemale : sexMale;
  TPerson probe = child;
  if (ParentField(probe, otherSex) != 0) return offered;
  for (const auto& p : parent.partners()) {
    if (!p->Partner || p->Partner->Id <= 0 || p->Partner->Geschlecht != otherSex) continue;
    if (!ParentAssignmentRefusal(db, p->Partner->Id, child.Id).empty()) continue;
    offered->Insert(std::make_unique<TPerson>(*p->Partner));
  }
  return offered;
}

void AssignChild(TAhnenDB& db, const TPerson& parent, TPerson& child, int otherParentId) {
  ParentField(child, parent.Geschlecht) = parent.Id;
  const int otherSex = parent.Geschlecht == sexMale ? sexFemale : sexMale;
  if (otherParentId > 0) ParentField(child, otherSex) = otherParentId;
  db.update(child);
}

// All updates run in one transaction. Ids whose person is not found are skipped and left out of
// the returned list; only the parent's own field is set.
std::vector<int> AssignChildren(TAhnenDB& db, const TPerson& parent, const std::vector<int>& childIds) {
  std::vector<int> written;
  const auto tx = db.Transaction();
  for (int id : childIds) {
    std::unique_ptr<TPerson> child = db.getPerson(id);
    if (child->Id <= 0) continue;
    ParentField(*child, parent.Geschlecht) = parent.Id;
    db.update(*child);
    written.push_back(id);
  }
  tx->Commit();
  return written;
}

// A parent of unknown sex clears whichever field names them. The child is written even when
// nothing changed.
bool ReleaseChild(TAhnenDB& db, const TPerson& parent, int childId) {
  std::unique_ptr<TPerson> child = db.getPerson(childId);
  if (child->Id <= 0) return false;
  if (parent.Geschlecht != sexFemale && child->Vater == parent.Id) child->Vater = 0;
  if (parent.Geschlecht != sexMale && child->Mutter == parent.Id) child->Mutter = 0;
  db.update(*child);
  return true;
}
