#include "db/LinkEdit.h"

#include "db/AhnenDB.h"

int AddLink(TAhnenDB& db, TPersonDetail& person, const TPerson& other) {
  auto link = std::make_unique<TLink>();
  link->Id1 = person.Id;
  link->Id2 = other.Id;
  db.insertLink(*link);
  const int autoInc = link->AutoInc;
  // A list not read yet brings the new link with it.
  if (person.linksLoaded()) {
    link->Person = std::make_unique<TPerson>(other);
    person.links().Insert(std::move(link));
  }
  for (std::size_t i = 0; i < person.links().Count(); ++i)
    if (person.links()[i].AutoInc == autoInc) return static_cast<int>(i);
  return -1;
}
