// What the tables of a database name of one another, as the repair needs
// it: the person ids the other tables name (to count the persons lost), and
// the rows that name persons Person.DB no longer has after its repair, kept
// aside in a file so that they are never attached to persons made later
// under the same ids.
#pragma once

#include <set>
#include <string>

class IRunProgress;

// The person ids that the other tables of dir name (marriages' partners,
// links, media, free-form entries, keywords, facts), as far as SQLite can
// read them, each read bounded. Unreadable tables name none.
std::set<long long> PersonIdsNamedElsewhere(const std::string& dir, IRunProgress& progress);

struct TSetAside {
  std::string file;  // where they went; empty when there were none
  long long rows = 0;
};

// Writes the rows of the other tables of dir that name a person Person.DB
// does not have into file (comma-separated, one heading line per table),
// then removes them from their tables. Throws EInOutError when the file
// cannot be written: then no row was removed.
TSetAside SetAsideOrphans(const std::string& dir, const std::string& file);
