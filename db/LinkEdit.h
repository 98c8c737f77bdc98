// A further relationship made by a drop: a link from the shown person to
// the dropped one, written at once and added to the shown person's list.
#pragma once

#include "db/Person.h"

class TAhnenDB;

// Inserts the link from person to other (no text yet) and returns its
// index in person's link list; -1 when the list, read only now, does not
// hold it (the table let it go because a person was missing).
int AddLink(TAhnenDB& db, TPersonDetail& person, const TPerson& other);
