// Check and repair of one table file: SQLite's integrity check; where it
// fails, a rebuild into a fresh file of the table's own definition from
// every row that can still be read, through SQLite or from the pages (a
// damaged page loses its rows, the rows around it are kept); then the
// indexes made again exactly as the schema defines them, and the
// automatic-number counter brought up to the last key.
#pragma once

#include <string>
#include <vector>

#include "db/RowValue.h"
#include "db/Schema.h"

struct TTableRepairReport {
  std::string file;     // "Person.DB"
  std::string path;     // where it was (or was looked for)
  bool found = false;   // false: missing, made again empty
  bool intact = false;  // the check found nothing
  std::string problem;  // the check's first finding when not intact
  bool rebuilt = false;
  long long rows = 0;  // rows in the table after the repair
  // Of a rebuilt table: rows read from its pages that SQLite could not
  // reach, pages that are no page of any kind, and rows that the indexes
  // name but that could be read nowhere.
  long long salvagedRows = 0;
  long long unreadablePages = 0;
  long long lostRows = 0;
  bool autoIncFixed = false;
  std::string backupDir;         // the safety copy, named where something was lost
  std::string error;             // why the repair of the table failed; empty when it did not
  std::vector<std::string> log;  // the counter test's lines, as the log shows them

  // The line the repair window and ovtool show for the table.
  std::string Text() const;
};

// The first finding of SQLite's integrity check of the file, or empty when
// it is sound; a file that cannot be opened as a table, or that lacks the
// table or one of its fields (an empty file), counts as damaged.
std::string IntegrityProblem(const std::string& path, TableId table);
// Every row of the table that SQLite can still read, by rowid, as values in
// field order (rows whose page is damaged are skipped).
TRows ReadableRows(const std::string& path, TableId table);

// Checks the table in dir, rebuilds it where needed from every row that
// SQLite or the page reader can read (a missing file is made again empty),
// makes its indexes again and mends its counter. Throws EDatabaseError when
// the rebuild fails; the table file is then as it was.
TTableRepairReport RepairTable(const std::string& dir, TableId table);
