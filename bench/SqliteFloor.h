// The floor of a bulk load: what a bare SQLite program needs to write the
// rows a database holds into new files of the same tables, in one
// transaction, with the indexes made after the load. The rows are read into
// memory first (not timed); the load is timed alone.
#pragma once

#include <string>

struct TSqliteFloor {
  long rows = 0;          // rows of all tables
  double seconds = 0;     // insert, index, commit
  double cpuSeconds = 0;  // the processor time of the same
};

// Copies the eight table files of the database in from (a directory with a
// trailing separator) into to (made when missing) through the SQLite C API.
// Throws std::runtime_error with SQLite's message when a statement fails.
TSqliteFloor LoadLikeTheImport(const std::string& from, const std::string& to);
