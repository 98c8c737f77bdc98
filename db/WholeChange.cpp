#include "db/WholeChange.h"

#include "db/AhnenDB.h"

TWholeChange::TWholeChange(TAhnenDB& db) : db_(db) { db_.BeginWholeChange(); }

TWholeChange::~TWholeChange() { db_.EndWholeChange(); }
