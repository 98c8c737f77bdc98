#include "exchange/foko/SurnameTable.h"

#include <algorithm>
#include <cstdlib>

#include "core/DateFormat.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"

void TSurnameTable::SortRows() {
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const TSurnameRow& a, const TSurnameRow& b) { return AnsiCompareText(a[0], b[0]) < 0; });
}

void TSurnameTable::UpdateYears(TSurnameRow& row, int von, int bis, const std::string& date, int placeVon, int placeBis,
                                const std::string& place) {
  const std::string y = FormatYear(date);
  if (y.empty()) return;
  if (row[von].empty() || y < row[von]) {
    row[von] = y;
    if (placeVon >= 0) row[placeVon] = TrimBlanksTabsAndLineBreaks(place);
  }
  // An empty "bis" is smaller than any year.
  if (y > row[bis]) {
    row[bis] = y;
    if (placeBis >= 0) row[placeBis] = TrimBlanksTabsAndLineBreaks(place);
  }
}

void TSurnameTable::Count(std::string& cell) { cell = std::to_string(std::atoi(cell.c_str()) + 1); }
