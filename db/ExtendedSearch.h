// Runs the query of the extended search on the person table and gives the
// rows as the grid shows them: the person id and one text per display
// column (dates in display form, the id as a number, NULL as empty).
#pragma once

#include <string>
#include <vector>

#include "db/ExtendedQuery.h"

class TAhnenDB;

struct TExtendedRow {
  int id = 0;
  std::vector<std::string> cells;
};

struct TExtendedResult {
  std::vector<int> columns;  // the display choices, as TExtendedQuery::columns
  std::vector<TExtendedRow> rows;
  bool more = false;  // further rows were left out by the limit
  std::string StatusText() const;
};

// At most 1000 rows with limit1000, never more than 30000. Errors of the
// query pass on as EDatabaseError.
TExtendedResult RunExtendedSearch(TAhnenDB& db, const TExtendedQuery& query, bool limit1000);
