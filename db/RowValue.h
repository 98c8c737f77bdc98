// One row of a table as plain values in field order, keyed by its rowid:
// what the repair reads out of a damaged table file (through SQLite or
// straight from its pages) and writes into the rebuilt one.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TRowValue {
  bool null = true;
  bool text = false;  // chars holds the value; else number
  long long number = 0;
  std::string chars;
};

using TRow = std::vector<TRowValue>;
using TRows = std::map<long long, TRow>;  // rowid -> values in field order
