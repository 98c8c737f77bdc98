// Check and repair of one table file: SQLite's integrity check; where it
// fails, a rebuild into a fresh file of the table's own definition from
// every row that can still be read, through SQLite or from the pages (a
// damaged page loses its rows, the rows around it are kept); then the
// indexes made again exactly as the schema defines them, and the
// automatic-number counter brought up to the last key.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/RunProgress.h"
#include "db/RowValue.h"
#include "db/Schema.h"

// The user stopped the repair while a table was read: that table is as it was.
class ERepairStopped : public EOrvelin {
 public:
  ERepairStopped() : EOrvelin("Reparatur wurde abgebrochen.") {}
};

struct TTableRepairReport {
  std::string file;     // "Person.DB"
  std::string path;     // where it was (or was looked for)
  bool found = false;   // false: missing, made again empty
  bool intact = false;  // the check found nothing
  std::string problem;  // the check's first finding when not intact, in SQLite's words
  bool rebuilt = false;
  long long rows = 0;  // rows in the table after the repair
  // Of a rebuilt table: rows read from its pages that SQLite could not
  // reach, and pages that are no page of any kind, of them those known to
  // hold no row (the schema's, an index's).
  long long salvagedRows = 0;
  long long unreadablePages = 0;
  long long unreadablePagesWithoutRows = 0;
  // Rows lost for certain: rows the file held whose fields did not all
  // decode, and ids the indexes or other tables name that no row has.
  long long lostRows = 0;
  // Of them, the rows found whose fields did not all decode.
  long long refusedRows = 0;
  // The rows lost as estimated from the unreadable pages, at least lostRows.
  long long lostEstimate = 0;
  // The highest id of a row read or lost for certain.
  long long highestId = 0;
  // The damaged file held no page that could be read (left empty by a
  // crash): how many rows it had is not known.
  bool nothingReadable = false;
  bool autoIncFixed = false;
  // Further tables of the file (records kept from imports) that could not
  // be read into the rebuilt one: they stay only in the safety copy.
  std::vector<std::string> tablesLeftBehind;
  std::string backupDir;         // the safety copy, named where something was lost
  std::string error;             // why the repair of the table failed; empty when it did not
  std::string errorDetail;       // SQLite's own words behind it
  std::vector<std::string> log;  // the counter test's lines, as the log shows them

  // Unreadable pages that may have held rows.
  long long UnreadablePagesWithRows() const { return unreadablePages - unreadablePagesWithoutRows; }
  // Rows are or may be lost: counted or estimated, on unreadable pages, or
  // in a file that was missing or held nothing readable.
  bool Lossy() const;
  // The line the repair window and ovtool show for the table.
  std::string Text() const;
};

// The first finding of SQLite's integrity check of the file, or empty when
// it is sound; a file that cannot be opened as a table, or that lacks the
// table or one of its fields (an empty file), counts as damaged.
// The check is bounded like every read of a damaged file: one that runs out
// of steps (or is stopped) gives its reason as the finding.
std::string IntegrityProblem(const std::string& path, TableId table, IRunProgress& progress = UnwatchedRun());

// Checks the table in dir, rebuilds it where needed from every row that
// SQLite or the page reader can read (a missing file is made again empty),
// makes its indexes again and mends its counter. namedElsewhere gives the
// ids of the table's rows that other tables name, to count the lost ones;
// asked only when the table is rebuilt. Throws EDatabaseError when the
// rebuild fails and ERepairStopped when the user stops it; the table file is
// then as it was.
TTableRepairReport RepairTable(const std::string& dir, TableId table, IRunProgress& progress = UnwatchedRun(),
                               const std::function<std::set<long long>()>& namedElsewhere = {});
