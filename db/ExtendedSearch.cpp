/*
 * Runs a built extended query and binds each parameter as integer or text, according to the type
 * the variant holds. It collects rows up to a limit, each with its Id and its display cells in the
 * query's column order. Date cells are formatted for display and NULL values become empty cells.
 * StatusText words the count and says whether more rows existed beyond the limit.
 */
#include "db/ExtendedSearch.h"

#include "core/DateFormat.h"
#include "db/AhnenDB.h"
#include "db/QuickSearch.h"

std::string TExtendedResult::StatusText() const {
  if (rows.empty()) return "Keine Personen gefunden.";
  const std::string n = std::to_string(rows.size());
  // The count alone would claim that the limit was all there is.
  if (more) return n + " Einträge angezeigt. Weitere Personen erfüllen das Suchkriterium";
  return n + " Personen gefunden.";
}

TExtendedResult RunExtendedSearch(TAhnenDB& db, const TExtendedQuery& query, bool limit1000) {
  TExtendedResult result;
  result.columns = query.columns;
  TStatement st(db.Connection(), query.sql);
  for (std::size_t i = 0; i < query.params.size(); ++i) {
    const int n = static_cast<int>(i + 1);
    if (const auto* v = std::get_if<std::int64_t>(&query.params[i])) st.Bind(n, *v);
    else st.Bind(n, std::get<std::string>(query.params[i]));
  }
  const std::size_t max = limit1000 ? kQuickLimit : kMaxHits;
  const auto& choices = ColumnChoices();
  while (st.Step()) {
    // One row beyond the limit is stepped only to learn that more exist; it is not kept.
    if (result.rows.size() >= max) {
      result.more = true;
      break;
    }
    TExtendedRow row;
    row.id = st.Int(0);
    for (std::size_t c = 0; c < query.columns.size(); ++c) {
      const int col = static_cast<int>(c + 1);
      const TColumnChoice& choice = choices[static_cast<std::size_t>(query.columns[c])];
      if (st.IsNull(col)) row.cells.emplace_back();
      else if (choice.date) row.cells.push_back(FormatDate(st.Text(col)));
      else row.cells.push_back(st.Text(col));
    }
    result.rows.push_back(std::move(row));
  }
  return result;
}
