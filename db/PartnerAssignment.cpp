/*
 * Decides whether two persons may become partners, writes the marriage row that joins them, and
 * picks which children of one person may be offered to a new partner. PartnerRefusal runs its
 * checks in order and returns the first German message that applies, or an empty string.
 * AssignPartner does not check again: it picks the husband by shown's sex alone. ChildrenToOffer
 * asks ParentAssignmentRefusal for each child, so a child is offered only if the parent assignment
 * itself would pass.
 */
#include "db/PartnerAssignment.h"

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/ParentAssignment.h"
#include "db/Relations.h"

namespace {

// Only male and female count as known, so any other code refuses the pair.
bool KnownSex(int sex) { return sex == sexMale || sex == sexFemale; }

}  // namespace

std::string PartnerRefusal(TAhnenDB& db, const TPerson& shown, const TPerson& other) {
  if (other.Id == shown.Id) return "Eine Person kann nicht ihr eigener (Ehe-)Partner sein.";
  if (!KnownSex(shown.Geschlecht) || !KnownSex(other.Geschlecht))
    return "Das Geschlecht von (Ehe-)Partnern muss bekannt sein!";
  if (shown.Geschlecht == other.Geschlecht) return "Die beiden (Ehe-)Partner müssen verschiedenen Geschlechts sein!";
  const auto line = [&](int ancestor, int descendant) {
    return "Vorfahren und Nachkommen können keine (Ehe-)Partner sein.\n\n\"" + db.personText(descendant) +
           "\" ist ein Nachkomme von \"" + db.personText(ancestor) + "\".";
  };
  // Both directions are tested, and the message names the descendant first: if other is shown's
  // grandfather, it says that shown is a descendant of other.
  if (IsAncestor(db, other.Id, shown.Id)) return line(other.Id, shown.Id);
  if (IsAncestor(db, shown.Id, other.Id)) return line(shown.Id, other.Id);
  return {};
}

TEheRec AssignPartner(TAhnenDB& db, const TPerson& shown, const TPerson& other) {
  TEheRec rec;
  rec.Verheiratet = true;
  // When shown is not male, the sex checks make shown female, so other becomes the husband.
  rec.Mann = shown.Geschlecht == sexMale ? shown.Id : other.Id;
  rec.Frau = shown.Geschlecht == sexMale ? other.Id : shown.Id;
  db.insertMarriage(rec);
  return rec;
}

std::unique_ptr<TChildren> ChildrenToOffer(TAhnenDB& db, const TPerson& parent, const TPerson& newParent) {
  auto offered = std::make_unique<TChildren>();
  const std::unique_ptr<TChildren> children = db.getChildren(parent);
  for (const auto& child : *children) {
    // A child whose slot for newParent's sex is already filled is skipped, even when newParent
    // itself fills it.
    if (ParentField(*child, newParent.Geschlecht) != 0) continue;
    if (!ParentAssignmentRefusal(db, newParent.Id, child->Id).empty()) continue;
    offered->Insert(std::make_unique<TPerson>(*child));
  }
  return offered;
}
