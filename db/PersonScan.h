// Every person's list record (the columns getPerson reads) in id order
// through one statement: for walks that only read the whole table, several
// times faster than an iterator's keyset steps. The record handed over is
// reused for the next row; nothing may write to the person table meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "db/Person.h"

class TAhnenDB;

void ScanPersons(TAhnenDB& db, const std::function<void(const TPerson&)>& each);

// Those of the ids whose person exists, in their order (repeats kept). A long
// list is checked against one walk over the table's ids, not a read per id.
std::vector<int> ExistingPersons(TAhnenDB& db, const std::vector<int>& ids);
