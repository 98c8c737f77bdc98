// Records of an imported file that nothing points to (notes, media,
// repositories): the tables have no place for them, so they are kept line by
// line as the file gave them, for the export to write back. The table lives
// in the register's file and is made at opening where it is missing.
#pragma once

#include <string>
#include <vector>

class TAhnenDB;

struct TUnlinkedLine {
  int level = 0;
  std::string xref;   // "@N1@" on the record's own line, else empty
  std::string tag;
  std::string value;  // continuation lines joined, "\n" between lines

  bool operator==(const TUnlinkedLine&) const = default;
};

// The lines of one record, its level-0 line first.
using TUnlinkedRecord = std::vector<TUnlinkedLine>;

// Makes the table where it is missing (at every opening).
void EnsureUnlinkedTable(TAhnenDB& db);
// Appends a record after those kept already.
void StoreUnlinkedRecord(TAhnenDB& db, const TUnlinkedRecord& record);
// Removes every record kept.
void ClearUnlinkedRecords(TAhnenDB& db);
// Every record kept, in the order they were stored.
std::vector<TUnlinkedRecord> UnlinkedRecords(TAhnenDB& db);
