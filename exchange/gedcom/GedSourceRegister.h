// The sources of a file into the register. A title the register has already
// (case ignored) names the same source when the rest agrees, or when the
// record there holds nothing but its title (made from a source text): then
// it takes what the file says. A source that says otherwise is a record of
// its own under a distinguishing title ("Titel (2)").
#pragma once

#include "db/SourceRegister.h"

class TAhnenDB;

// Sets record's id, and its title to the one it has in the register.
void RegisterSource(TAhnenDB& db, TSourceRecord& record);
