// Undoing the last save of a person view: the rows a save may write (the
// person row, the marriages the person is husband or wife in, its own
// links, media and free-form entries) are read as stored just before and
// just after the save, and undoing puts the earlier rows back exactly,
// change dates included, in one transaction. Undoing is refused, with a
// German message and nothing changed, once any of these rows differs from
// what the save left (another window changed the person meanwhile). The
// person's keywords (and its partners' where marriages give keywords) are
// built anew from the restored rows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "db/DiversesSync.h"
#include "db/Person.h"
#include "db/RowValue.h"
#include "db/Schema.h"

class TAhnenDB;

// The rows of one person that a save may write, by table, each keyed by
// its key field, every field in schema order.
struct TPersonRowSet {
  int personId = 0;
  std::map<TableId, TRows> tables;
};

TPersonRowSet ReadPersonRowSet(TAhnenDB& db, int personId);
bool SameRows(const TPersonRowSet& a, const TPersonRowSet& b);

struct TSaveUndo {
  TPersonRowSet before, after;
  bool Empty() const { return before.personId <= 0; }
};

// SavePerson (db/PersonSave.h), with the rows read just before and just
// after it. The save keeps its own transaction, so that a failed commit
// leaves its changed marks set as it promises.
TSaveUndo SavePersonForUndo(TAhnenDB& db, TPersonDetail& person, std::vector<TDiverseRowEdit>& rows);

// The German message of a refused undo: another window, or a relation
// this view wrote at once, changed a row since the save.
inline constexpr const char* kUndoChangedElsewhere =
    "Die Person oder ihre Beziehungen wurden nach dem Speichern geändert. Das Speichern kann "
    "nicht mehr rückgängig gemacht werden.";

// Puts the rows back as they were before the save and announces every row
// it changes. Empty when done; otherwise the message why not (nothing is
// changed then).
std::string UndoSave(TAhnenDB& db, const TSaveUndo& undo);
