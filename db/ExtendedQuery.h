// The query of the extended search, built as text with bound parameters
// from the fields of the window: two text conditions with wildcards ("*" or
// "%"), date ranges of four events, the sex boxes, two sort columns and
// seven display columns. No search text ever becomes part of the SQL text.
// Building is a pure function, so every combination is testable as text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The fields of SuchAttr1 and SuchAttr2: the list entry and its column
// (empty for "- Alle Felder -").
struct TSearchFieldChoice {
  const char* entry;
  const char* column;
};
const std::vector<TSearchFieldChoice>& ExtendedSearchFields();
inline constexpr int kFieldKommentar = 10;
inline constexpr int kFieldId = 14;
inline constexpr int kFieldAll = 20;

// The choices of Sort1, Sort2 (all but the last) and Anz0 ... Anz6.
struct TColumnChoice {
  const char* entry;
  const char* column;   // empty for "-"
  const char* caption;  // grid header
  int width;            // pixels
  bool date;            // shown in display form
};
const std::vector<TColumnChoice>& ColumnChoices();
inline constexpr int kColumnId = 15;
inline constexpr int kColumnNone = 23;
inline constexpr int kDisplayColumns = 7;

struct TExtendedFields {
  std::string text1, text2;
  int attr1 = 0, attr2 = 1;
  // "yyyy.mm.dd"; "0000.00.00" or empty for no bound.
  std::string geburtStart = "0000.00.00", geburtEnd = "0000.00.00";
  std::string todStart = "0000.00.00", todEnd = "0000.00.00";
  std::string taufeStart = "0000.00.00", taufeEnd = "0000.00.00";
  std::string bestattStart = "0000.00.00", bestattEnd = "0000.00.00";
  bool male = true, female = true;
  int sort1 = 0, sort2 = 1;
  int anz[kDisplayColumns] = {0, 1, 3, 8, 5, 9, 6};
};

using TSqlParam = std::variant<std::int64_t, std::string>;

struct TExtendedQuery {
  // "SELECT "Id", <display columns> FROM ... WHERE ... ORDER BY ...".
  std::string sql;
  // ?1, ?2, ... in order.
  std::vector<TSqlParam> params;
  // The choices of the display columns other than "-", in grid order:
  // the columns after "Id" in the result.
  std::vector<int> columns;
};

// Throws EOrvelin "Geben Sie als Suchtext für DB-Id bitte eine ganze Zahl
// ein!" when a text on "DB-Id" is no whole number.
TExtendedQuery BuildExtendedQuery(const TExtendedFields& fields);

// The search text as the query uses it: trimmed, "*" as "%".
std::string SearchPattern(const std::string& text);
