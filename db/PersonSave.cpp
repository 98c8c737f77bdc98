#include "db/PersonSave.h"

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/HelperListValues.h"
#include "db/ParentAssignment.h"

void SavePerson(TAhnenDB& db, TPersonDetail& person, std::vector<TDiverseRowEdit>& rows) {
  const bool diverses = AnyRowChanged(rows);
  {
    const auto tx = db.Transaction();
    if (person.viewFlag) {
      SyncParentsFromTable(person);
      db.update(person);
    }
    // The view never makes a partner unknown; a row read with one (from an
    // import) keeps it when its other fields are edited.
    if (person.partnersLoaded())
      for (const auto& p : person.partners())
        if (p->Changed) db.updateMarriage(*p, TPartnerRule::OneMayBeUnknown);
    if (person.linksLoaded())
      for (const auto& l : person.links())
        if (l->Changed) db.updateLink(*l);
    if (person.mediaeLoaded())
      for (const auto& m : person.mediae())
        if (m->Changed) db.updateMedia(*m);
    if (diverses) WriteDiverseRows(db, person.Id, rows);
    tx->Commit();
  }
  // Only now is it all stored: the marks go.
  person.viewFlag = false;
  if (person.partnersLoaded())
    for (const auto& p : person.partners()) p->Changed = false;
  if (person.linksLoaded())
    for (const auto& l : person.links()) l->Changed = false;
  if (person.mediaeLoaded())
    for (const auto& m : person.mediae()) m->Changed = false;
  if (diverses) TakeDiverseRows(person, rows);
  // What was typed is offered again by the drop-down fields.
  if (Config) AddPersonToHelperLists(Config->DBPath, person);
}
