// A person with every field of the person table filled, umlauts and a
// multi-line comment included, to check that each field goes both ways.
// Parents 11 and 12 are only ids; no such persons are made.
#pragma once

#include "db/PersonRows.h"

TPersonDetail FullPerson();
