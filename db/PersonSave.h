// One save of a person with what was changed alongside it: the person row
// (when it carries its changed mark), the changed marriages, links and
// media records, and the free-form entry rows. Everything is written in one
// transaction: when a write fails, the error propagates, the tables stay as
// they were and every changed mark stays set, so the save can be repeated.
#pragma once

#include <vector>

#include "db/DiversesSync.h"
#include "db/Person.h"

class TAhnenDB;

// person's fields are written as they stand (the caller has copied what was
// typed into them); its parents are taken from the table first. rows may be
// empty; they are written only when one of them is changed.
void SavePerson(TAhnenDB& db, TPersonDetail& person, std::vector<TDiverseRowEdit>& rows);
