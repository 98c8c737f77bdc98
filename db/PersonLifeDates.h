// The few columns of every person that rules over the whole database need
// (who counts as living on published pages): ids of the person and its
// parents, sex, the four life dates, whether a death is told by a place, a
// cause or a qualifier alone, and whether the person can be reached (street,
// telephone, an e-mail entry). Read in one pass, so such a rule asks no row by row.
#pragma once

#include <string>
#include <vector>

#include "core/Sex.h"

class TAhnenDB;

struct TPersonLifeDates {
  int id = 0, father = 0, mother = 0;
  int sex = sexMale;                          // TSexCode
  std::string birth, baptism, death, burial;  // "0000.00.00" when empty
  bool deathDetails = false;  // a death or burial place or qualifier, or a cause of death
  bool contact = false;       // a street, a telephone or an e-mail entry
};

// A free-form entry holding an e-mail address: its title names one ("E-Mail",
// "EMAIL") or its text is one (name@host.domain).
bool IsEmailEntry(const std::string& title, const std::string& text);

// Every person in id order.
std::vector<TPersonLifeDates> ReadPersonLifeDates(TAhnenDB& db);
