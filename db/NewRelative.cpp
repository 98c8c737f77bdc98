/*
 * Makes a new father, mother, child or partner for a stored person in one transaction and records
 * in a TNewRelative what was written. DiscardUnsavedNewRelative later uses that record to take
 * back exactly those links. Before a link is written into an existing row, NoteChangeDate keeps
 * the row's previous change date. LetGoOfParent puts that date back only when no other member of
 * the chain noted the same row. LetGoOfChain cuts the ties to the other unsaved persons of the
 * chain before DiscardUnsavedNewPerson decides whether the person can go.
 */
#include "db/NewRelative.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/NewPerson.h"
#include "db/ParentAssignment.h"
#include "db/PartnerAssignment.h"

namespace {

bool KnownSex(int sex) { return sex == sexMale || sex == sexFemale; }

// Every value other than male gives male. Callers reach this only for a sex that KnownSex
// accepted.
int OtherSex(int sex) { return sex == sexMale ? sexFemale : sexMale; }

const std::string& MotherSurname(const TPerson& mother) {
  // The name by marriage is used when it is set; otherwise the birth surname.
  return mother.Famname.empty() ? mother.Nachname : mother.Famname;
}

// The partner that may become a new child's second parent: an existing
// person of the other sex married to shown.
int CheckedOtherParent(TAhnenDB& db, const TPerson& shown, int otherParentId) {
  // A value of 0 or below means no second parent, and nothing is checked.
  if (otherParentId <= 0) return 0;
  const auto other = db.getPerson(otherParentId);
  // findMarriage takes the husband first, so the arguments are ordered by shown's sex; a result
  // above 0 counts as married.
  const bool married = shown.Geschlecht == sexMale ? db.findMarriage(shown.Id, otherParentId) > 0
                                                   : db.findMarriage(otherParentId, shown.Id) > 0;
  // A person that does not exist loads with Id <= 0 and is refused in the same way as one of the
  // wrong sex or one not married to shown.
  if (other->Id <= 0 || other->Geschlecht != OtherSex(shown.Geschlecht) || !married)
    throw EOrvelin("Der zweite Elternteil muss ein (Ehe-)Partner von \"" + shown.listText() + "\" sein.");
  return otherParentId;
}

bool NotedByAnother(const TNewPersonChain& chain, const TNewRelative& made, int id) {
  return std::any_of(chain.begin(), chain.end(), [&](const TNewRelative& other) {
    // When another member has noted this row, that member is the one that puts its date back.
    return other.id != made.id && other.changedBefore.count(id) > 0;
  });
}

// Clears the parent field of the stored person that holds parentId; the
// row's change date goes back to the one it had before the link, if known
// and no other person of the chain changed the row too.
void LetGoOfParent(TAhnenDB& db, const TNewRelative& made, int childId, int parentId, const TNewPersonChain& chain) {
  if (childId <= 0 || parentId <= 0) return;
  auto child = db.getPerson(childId);
  if (child->Id <= 0) return;
  bool changed = false;
  // Both fields are checked, so parentId is cleared wherever the child holds it.
  for (int* field : {&child->Vater, &child->Mutter})
    if (*field == parentId) {
      *field = 0;
      changed = true;
    }
  // If the child no longer holds parentId (the link was changed since), nothing is written and no
  // date is restored.
  if (!changed) return;
  db.update(*child);
  if (NotedByAnother(chain, made, childId)) return;
  if (const auto before = made.changedBefore.find(childId); before != made.changedBefore.end()) {
    TPersonDetail dated;
    dated.Id = childId;
    dated.Geaendert = before->second;
    // This is written after update, so the restored date is the last one written to the row.
    db.updateChangeDate(dated);
  }
}

// The change date the row had before any person of the chain changed it.
void NoteChangeDate(TAhnenDB& db, TNewRelative& made, int id, const TNewPersonChain& chain) {
  // The first chain member that noted the row gives the date, so every member carries the same
  // date to go back to. emplace does not replace a date that made itself already holds.
  for (const TNewRelative& other : chain)
    if (const auto before = other.changedBefore.find(id); before != other.changedBefore.end()) {
      made.changedBefore.emplace(id, before->second);
      return;
    }
  // Otherwise the row's current date is used; it is read before the caller writes the link.
  made.changedBefore.emplace(id, db.getPersonDetail(id)->Geaendert);
}

bool InChain(const TNewPersonChain& chain, int id) {
  // Ids of 0 or below never count as members of the chain.
  return id > 0 && std::any_of(chain.begin(), chain.end(), [id](const TNewRelative& o) { return o.id == id; });
}

// Cuts what ties the person to the other persons of its chain: its own
// parents among them, its children among them, its marriages with them.
void LetGoOfChain(TAhnenDB& db, const TNewRelative& made, const TNewPersonChain& chain) {
  TNewPersonChain others;
  // made is left out, so its own entry never matches.
  for (const TNewRelative& o : chain)
    if (o.id != made.id) others.push_back(o);
  if (others.empty()) return;
  const auto me = db.getPerson(made.id);
  if (InChain(others, me->Vater)) LetGoOfParent(db, made, made.id, me->Vater, others);
  if (InChain(others, me->Mutter)) LetGoOfParent(db, made, made.id, me->Mutter, others);
  // The row is read again because the two lines above may have cleared its parent fields.
  TPerson anySide = *db.getPerson(made.id);
  anySide.Geschlecht = sexUnknown;
  const auto children = db.getChildren(anySide);
  for (const auto& child : *children)
    if (InChain(others, child->Id)) LetGoOfParent(db, made, child->Id, made.id, others);
  const auto partners = db.getPartners(anySide);
  for (const auto& partner : *partners)
    if (partner->Partner && InChain(others, partner->Partner->Id)) db.deleteMarriage(*partner);
}

}  // namespace

std::string NewRelativeRefusal(const TPerson& shown, TRelativeKind kind) {
  switch (kind) {
    case TRelativeKind::Father:
      // A father or mother is refused only when that slot is already filled; a child or partner
      // needs a known sex.
      if (shown.Vater != 0) return "\"" + shown.listText() + "\" ist bereits ein Vater zugewiesen!";
      return {};
    case TRelativeKind::Mother:
      if (shown.Mutter != 0) return "\"" + shown.listText() + "\" ist bereits eine Mutter zugewiesen!";
      return {};
    case TRelativeKind::Child:
      if (!KnownSex(shown.Geschlecht))
        return "Das Geschlecht des Elternteils \"" + shown.listText() + "\" muss bekannt sein !";
      return {};
    case TRelativeKind::Partner:
      if (!KnownSex(shown.Geschlecht)) return "Das Geschlecht von (Ehe-)Partnern muss bekannt sein!";
      return {};
    case TRelativeKind::None: return {};
  }
  // This is reached only for a value outside the enum.
  return {};
}

TPerson NewRelativeProposal(const TPerson& shown, TRelativeKind kind, const TPerson* otherParent) {
  TPerson p;
  switch (kind) {
    case TRelativeKind::Father:
      p.Geschlecht = sexMale;
      p.Nachname = shown.Nachname;
      break;
    case TRelativeKind::Mother:
      p.Geschlecht = sexFemale;
      p.Famname = shown.Nachname;
      break;
    case TRelativeKind::Child:
      // Example: a woman with Nachname "Bauer" and Famname "Huber", plus a male otherParent
      // "Meier", gives a child named "Meier". Without otherParent the child is "Huber", and
      // without Famname it is "Bauer".
      if (shown.Geschlecht == sexMale) p.Nachname = shown.Nachname;
      else if (otherParent && otherParent->Geschlecht == sexMale) p.Nachname = otherParent->Nachname;
      else p.Nachname = MotherSurname(shown);
      p.Vater = shown.Geschlecht == sexMale ? shown.Id : (otherParent ? otherParent->Id : 0);
      p.Mutter = shown.Geschlecht == sexFemale ? shown.Id : (otherParent ? otherParent->Id : 0);
      break;
    case TRelativeKind::Partner:
      p.Geschlecht = OtherSex(shown.Geschlecht);
      // The partner of a man gets his surname as her name by marriage. The partner of a woman gets
      // her name by marriage as his surname, which may be empty.
      if (shown.Geschlecht == sexMale) p.Famname = shown.Nachname;
      else p.Nachname = shown.Famname;
      break;
    case TRelativeKind::None: break;
  }
  return p;
}

TNewRelative CreateNewRelative(TAhnenDB& db, const TPerson& shown, TRelativeKind kind, int otherParentId,
                               const std::vector<int>& childIds, const TNewPersonChain& chain) {
  if (shown.Id <= 0 || !db.personExists(shown.Id))
    throw EOrvelin("Person konnte in der Datenbank nicht gefunden werden!");
  // The parents as stored decide, not those a view may still show.
  TPerson asStored = shown;
  {
    const auto row = db.getPerson(shown.Id);
    // A parent id that points to no stored person counts as none, so a dangling id does not block
    // a new father or mother.
    asStored.Vater = db.personExists(row->Vater) ? row->Vater : 0;
    asStored.Mutter = db.personExists(row->Mutter) ? row->Mutter : 0;
  }
  const std::string refusal = NewRelativeRefusal(asStored, kind);
  if (!refusal.empty()) throw EOrvelin(refusal);

  TNewRelative made;
  made.kind = kind;
  made.relativeOf = shown.Id;
  // Everything from the second-parent check to the last link is written inside this transaction
  // and committed only at the end; an exception before Commit leaves it uncommitted.
  const auto tx = db.Transaction();
  std::unique_ptr<TPerson> other;
  if (kind == TRelativeKind::Child) {
    made.otherParent = CheckedOtherParent(db, asStored, otherParentId);
    if (made.otherParent > 0) other = db.getPerson(made.otherParent);
  }
  TPerson p = NewRelativeProposal(asStored, kind, other.get());
  db.insert(p);
  // insert gives p its new Id, and every later link uses it.
  made.id = p.Id;
  switch (kind) {
    case TRelativeKind::Father:
    case TRelativeKind::Mother: {
      // The date is noted before the row is changed, so the date kept is the one from before the
      // link.
      NoteChangeDate(db, made, shown.Id, chain);
      auto child = db.getPerson(shown.Id);
      (kind == TRelativeKind::Father ? child->Vater : child->Mutter) = p.Id;
      db.update(*child);
      break;
    }
    case TRelativeKind::Partner: {
      // The marriage id is kept so that a discard can delete it, but only while it still joins
      // these two persons.
      made.marriage = AssignPartner(db, asStored, p).Id;
      const auto offered = ChildrenToOffer(db, asStored, p);
      std::vector<int> given;
      // A child is given only when ChildrenToOffer proposes it and the caller listed it; other ids
      // in childIds are ignored.
      for (const auto& child : *offered)
        if (std::find(childIds.begin(), childIds.end(), child->Id) != childIds.end()) given.push_back(child->Id);
      for (int id : given) NoteChangeDate(db, made, id, chain);
      made.children = AssignChildren(db, p, given);
      break;
    }
    // A child's parents are already set in the proposal, so the insert alone links it.
    case TRelativeKind::Child:
    case TRelativeKind::None: break;
  }
  tx->Commit();
  return made;
}

bool DiscardUnsavedNewRelative(TAhnenDB& db, const TNewRelative& made, const TNewPersonChain& chain) {
  if (made.id <= 0 || !db.personExists(made.id)) return false;
  const auto tx = db.Transaction();
  switch (made.kind) {
    case TRelativeKind::Father:
    case TRelativeKind::Mother: {
      // The new person is taken out of relativeOf's parent field.
      LetGoOfParent(db, made, made.relativeOf, made.id, chain);
      // The couple made with the other parent when asked.
      if (made.marriage <= 0) break;
      auto rec = db.getMarriage(made.marriage);
      // The marriage goes only while it still includes the new person.
      if (rec->Id > 0 && (rec->Mann == made.id || rec->Frau == made.id)) db.deleteMarriage(*rec);
      break;
    }
    case TRelativeKind::Child:
      LetGoOfParent(db, made, made.id, made.relativeOf, chain);
      // An otherParent of 0 is skipped by LetGoOfParent's own check.
      LetGoOfParent(db, made, made.id, made.otherParent, chain);
      break;
    case TRelativeKind::Partner: {
      auto rec = db.getMarriage(made.marriage);
      // The marriage must still join exactly these two persons, in either role.
      const bool asMade = rec->Id > 0 && ((rec->Mann == made.id && rec->Frau == made.relativeOf) ||
                                          (rec->Frau == made.id && rec->Mann == made.relativeOf));
      if (asMade) db.deleteMarriage(*rec);
      for (int child : made.children) LetGoOfParent(db, made, child, made.id, chain);
      break;
    }
    case TRelativeKind::None: break;
  }
  // This runs after the links of made's own kind are cut, so only ties to other chain members
  // remain for it.
  LetGoOfChain(db, made, chain);
  // Anything else that refers to the person keeps it, and its links with it.
  if (!DiscardUnsavedNewPerson(db, made.id)) return false;
  tx->Commit();
  return true;
}
