// What the tables of a database name of one another, as the repair needs
// it: the person ids the other tables name (to count the persons lost), and
// the rows that name persons, marriages, entries or sources no longer there
// after the repair, kept aside in a file so that they are never attached to
// those made later under the same ids.
#pragma once

#include <set>
#include <string>

#include "db/Schema.h"

class IRunProgress;

// The person ids that the other tables of dir name (marriages' partners,
// links, media, free-form entries, keywords, facts), as far as SQLite can
// read them, each read bounded. Unreadable tables name none.
std::set<long long> PersonIdsNamedElsewhere(const std::string& dir, IRunProgress& progress);

struct TSetAside {
  std::string file;  // where they went; empty when there were none
  long long rows = 0;
  bool otherThanPersons = false;  // some named a marriage, entry or source
};

// Writes the rows of dir's tables that name a row the lost tables (those
// that came back with rows missing) do not have into file (comma-separated,
// one heading line per table), then removes them from their tables: rows
// naming lost persons, and citations naming lost marriages, entries or
// sources. A row set aside loses its table rows too, so the citations of a
// marriage set aside for its lost partner go with it. Throws EInOutError
// when the file cannot be written: then no row was removed.
TSetAside SetAsideOrphans(const std::string& dir, const std::string& file, std::set<TableId> lost);
