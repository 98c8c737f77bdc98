// Check and repair of a whole database directory (the database closed): the
// questions before it, the safety copy of every file into dir + "bak..."
// (each copy checked; a failed copy stops before anything is repaired), the
// missing project file and lists made on request, then each of the eight
// tables checked, rebuilt where damaged (made again empty where missing),
// its indexes made again and its counter mended, with a report per table.
// Questions go to the prompter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "db/RepairBackup.h"
#include "db/TableRepair.h"

class IRunProgress;

struct TRepairOutcome {
  bool started = false;   // false when a question stopped it first
  bool stopped = false;   // "Stopp" between two tables
  std::string backupDir;  // where the copy went
  std::vector<TTableRepairReport> tables;
  // Rows of other tables that named persons (or marriages, entries,
  // sources) lost, and the file beside the safety copy that holds them.
  long long setAsideRows = 0;
  std::string setAsideFile;
  bool setAsideOthers = false;  // not only rows naming persons

  // True when the repair of a table failed (its report says why).
  bool Failed() const;
  // True when rows were or may have been lost, or set aside.
  bool Lossy() const;
  // The report line of the rows set aside; empty when there were none.
  std::string SetAsideText() const;
};

// The directory of a chosen database file (project file or table), ending
// in '/'.
std::string RepairDirectoryOf(const std::string& chosenFile);

// Runs the repair of dir (ending in '/'). onTable hears of each table as
// it is done. Every table is checked whatever state another is in: one
// whose repair fails is shown in an error box and reported, and the next
// one follows. Throws EOrvelin with the German message when the database
// is open or the copy fails: then nothing was changed.
TRepairOutcome RepairDatabase(const std::string& dir, IRunProgress& progress,
                              const std::function<void(const TTableRepairReport&)>& onTable = {},
                              const TFileCopier& copier = {});

// "Reparatur ist abgeschlossen."
extern const char* const kRepairDone;
// The last line when rows were or may have been lost.
extern const char* const kRepairDoneWithLosses;
