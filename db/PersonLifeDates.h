// The few columns of every person that rules over the whole database need
// (who counts as living on published pages): ids of the person and its
// parents, sex, the four life dates and whether a death is told by a place
// or a cause. Read in one pass, so such a rule asks no row by row.
#pragma once

#include <string>
#include <vector>

#include "core/Sex.h"

class TAhnenDB;

struct TPersonLifeDates {
  int id = 0, father = 0, mother = 0;
  int sex = sexMale;                          // TSexCode
  std::string birth, baptism, death, burial;  // "0000.00.00" when empty
  bool deathDetails = false;                  // a death or burial place, or a cause of death
};

// Every person in id order.
std::vector<TPersonLifeDates> ReadPersonLifeDates(TAhnenDB& db);
