// The rows of a damaged table that SQLite can still read, in rowid order,
// each run stopping at the first damaged page and the next one resuming
// past it. Every read is bounded: SQLite's machine may take steps in
// proportion to the file's size only (a damaged tree can lead a scan round
// the same pages again and again), and the user's wish to stop is heard
// while it reads.
#pragma once

#include <set>
#include <string>

#include "db/RowValue.h"
#include "db/Schema.h"

class IRunProgress;
class TSqliteConnection;

class TReadBound {
 public:
  // The steps allowed for a file of fileBytes.
  TReadBound(long long fileBytes, IRunProgress& progress);
  // Bounds every statement on c from now on.
  void Watch(TSqliteConnection& c);
  // The steps are used up: what was read so far is all SQLite gives.
  bool Exhausted() const { return exhausted_; }
  // The user asked to stop.
  bool Stopped() const { return stopped_; }

 private:
  bool Interrupt();

  long long ticksLeft_;
  IRunProgress& progress_;
  int sinceAsked_ = 63;  // the first tick asks at once
  bool exhausted_ = false;
  bool stopped_ = false;
};

struct TReadableRows {
  TRows rows;
  // Rows SQLite gave whose fields do not all decode (a number field holding
  // text, NUL bytes in a text): not taken, their rowids kept to count them.
  std::set<long long> refused;
};

// The column to read for each field of the table, as SQL: the file's column
// of that name, qualified by the table (a name SQLite does not find is then
// an error, never a text of that name); where the file has no column of that
// name, the file's column at the field's position when its name is no
// field's name at all (a name changed by damage); else NULL, the field of an
// older table that did not have it yet.
std::string ReadColumns(TSqliteConnection& c, const TTableDef& def);

// Reads the table in the file at path within the bound. A file whose table
// cannot be read at all gives no rows.
TReadableRows ReadableRows(const std::string& path, TableId table, TReadBound& bound);
