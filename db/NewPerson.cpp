/*
 * Deletes a new person only while nothing ties it to others. The checks go through parents,
 * partners, children, links in both directions, media and free-form entries, and the first tie
 * found keeps the person.
 */
#include "db/NewPerson.h"

#include "core/Sex.h"
#include "db/AhnenDB.h"

bool DiscardUnsavedNewPerson(TAhnenDB& db, int id) {
  if (id <= 0 || !db.personExists(id)) return false;
  const auto d = db.getPersonDetail(id);
  // A person that loads with Id 0 is left alone.
  if (d->Id == 0 || d->Vater != 0 || d->Mutter != 0) return false;
  // Whatever its recorded sex, the person may stand on either side.
  TPerson anySide = *d;
  anySide.Geschlecht = sexUnknown;
  if (!db.getPartners(anySide)->Empty() || !db.getChildren(anySide)->Empty()) return false;
  if (!db.getLinks(*d)->Empty() || !db.getLinksTo(id)->Empty()) return false;
  if (!db.getMediae(*d)->Empty() || !db.getDiverse(*d)->Empty()) return false;
  return db.DeletePersonCascade(id);
}
