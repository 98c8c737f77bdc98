/*
 * Turns the fields of the search window into one SQL text over main.Person plus a list of bound
 * parameters. TBuilder appends each value to the query's params and returns its ?n placeholder, so
 * conditions are numbered in the order they are built. Text conditions and date ranges are joined
 * by AND and parenthesised, and the sex filters are added outside that group. Matching uses the
 * SQL function OVFOLD and sorting the collation OVNOCASE, both of which the connection has to have
 * registered.
 */
#include "db/ExtendedQuery.h"

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/PrefixRange.h"
#include "db/QuickSearch.h"

namespace {

// The columns that "- Alle Felder -" looks through, in this order.
const char* const kAllFields[] = {"Vorname",      "Nachname",      "Famname",     "Strasse",   "Ort",       "Land",
                                  "BuergerOrt",   "KarteiNr",      "Ausbildung",  "Beruf",     "Quelle",    "Religion",
                                  "Todesursache", "GeburtQuelle",  "TaufeQuelle", "TodQuelle", "Adressort", "GeburtOrt",
                                  "TodOrt",       "BestattungOrt", "TaufeOrt"};

class TBuilder {
 public:
  explicit TBuilder(TExtendedQuery& q) : q_(q) {}

  // The placeholder of a new parameter.
  std::string Param(TSqlParam value) {
    // The placeholder number is the new count of params, so the first value gets ?1.
    q_.params.push_back(std::move(value));
    return "?" + std::to_string(q_.params.size());
  }

  // The condition of one search text on its field; empty when there is no text.
  std::string TextCondition(const std::string& text, int attr) {
    // Example: " schae*" is trimmed and becomes "schae%" before folding. Every pattern then gets a
    // trailing "%", so each text matches as a prefix, and a "*" inside stands for any run of
    // characters.
    const std::string t = SearchPattern(text);
    // Both sides folded: "schae" finds Schäfer, "Mü" Mueller.
    const std::string u = SearchFold(t);
    if (u.empty()) return {};
    const auto& fields = ExtendedSearchFields();
    // An attribute outside the field list falls back to the first field, Vorname.
    if (attr < 0 || attr >= static_cast<int>(fields.size())) attr = 0;
    // DB-Id uses the unfolded text, which must be a whole number, and compares it exactly instead
    // of with LIKE.
    if (attr == kFieldId) {
      int id = 0;
      if (!WholeNumber(t, id)) throw EOrvelin(kIdNotANumber);
      return "\"Id\" = " + Param(static_cast<std::int64_t>(id));
    }
    if (attr == kFieldKommentar) return Upper("Kommentar") + " LIKE " + Param(u + "%");
    if (attr == kFieldAll) {
      // One parameter serves every column, since each LIKE reuses the same placeholder; Kommentar
      // is tested in a group of its own after the listed columns.
      const std::string p = Param(u + "%");
      std::string all;
      for (const char* c : kAllFields) all += (all.empty() ? "" : " OR ") + Upper(c) + " LIKE " + p;
      return "((" + all + ") OR (" + Upper("Kommentar") + " LIKE " + p + "))";
    }
    return Upper(fields[static_cast<std::size_t>(attr)].column) + " LIKE " + Param(u + "%");
  }

  void DateRange(std::string& where, const char* column, const std::string& from, const std::string& to) {
    // An empty bound or "0000.00.00" means no bound. The lower bound is compared as typed, the
    // upper one after DateSortKey.
    if (IsSet(from)) And(where, std::string("\"") + column + "\" >= " + Param(from));
    if (IsSet(to)) And(where, std::string("\"") + column + "\" <= " + Param(DateSortKey(to)));
  }

  static void And(std::string& where, const std::string& condition) {
    if (condition.empty()) return;
    where += (where.empty() ? "" : " AND ") + condition;
  }

 private:
  static std::string Upper(const char* column) { return std::string("OVFOLD(\"") + column + "\")"; }
  static bool IsSet(const std::string& d) { return !d.empty() && d != "0000.00.00"; }

  TExtendedQuery& q_;
};

std::string SortColumn(int choice) {
  const auto& choices = ColumnChoices();
  // A choice out of range, including kColumnNone ("-"), sorts by the first column. Only the Id
  // column sorts without OVNOCASE.
  if (choice < 0 || choice >= kColumnNone) choice = 0;
  const TColumnChoice& c = choices[static_cast<std::size_t>(choice)];
  // Texts sort as the lists do: case ignored, umlauts with their base letter.
  return std::string("\"") + c.column + "\"" + (choice == kColumnId ? "" : " COLLATE OVNOCASE");
}

}  // namespace

const std::vector<TSearchFieldChoice>& ExtendedSearchFields() {
  // The positions must match kFieldKommentar (10), kFieldId (14) and kFieldAll (20), which
  // TextCondition uses to pick a field.
  static const std::vector<TSearchFieldChoice> fields = {{"Vorname", "Vorname"},
                                                         {"Nachname", "Nachname"},
                                                         {"Name durch Heirat", "Famname"},
                                                         {"Strasse", "Strasse"},
                                                         {"Lebensort", "Ort"},
                                                         {"Land", "Land"},
                                                         {"Bürgerort", "BuergerOrt"},
                                                         {"KarteiNr.", "KarteiNr"},
                                                         {"Ausbildung", "Ausbildung"},
                                                         {"Beruf", "Beruf"},
                                                         {"Kommentar", "Kommentar"},
                                                         {"Quelle", "Quelle"},
                                                         {"Religion", "Religion"},
                                                         {"Todesursache", "Todesursache"},
                                                         {"DB-Id", "Id"},
                                                         {"Quelle Geburt", "GeburtQuelle"},
                                                         {"Quelle Taufe", "TaufeQuelle"},
                                                         {"Quelle Tod", "TodQuelle"},
                                                         {"Quelle Bestattung", "BestattungQuelle"},
                                                         {"Adresse-Ort", "Adressort"},
                                                         {"- Alle Felder -", ""}};
  return fields;
}

const std::vector<TColumnChoice>& ColumnChoices() {
  // The positions must match kColumnId (15) and kColumnNone (23). The default anz {0, 1, 3, 8, 5,
  // 9, 6} selects Vorname, Nachname, Geburt, BuergerOrt, Strasse, KarteiNr and Ort.
  static const std::vector<TColumnChoice> choices = {
      {"Vorname", "Vorname", "Vorname", 100, false},
      {"Nachname", "Nachname", "Nachname", 70, false},
      {"Name durch Heirat", "Famname", "Name d. Heirat", 100, false},
      {"Geburtsdat.", "Geburt", "Geburt", 70, true},
      {"Todesdat.", "Tod", "Tod", 70, true},
      {"Strasse", "Strasse", "Strasse", 100, false},
      {"Lebensort", "Ort", "Lebensort", 100, false},
      {"Land", "Land", "Land", 90, false},
      {"Bürgerort", "BuergerOrt", "BürgerOrt", 100, false},
      {"KarteiNr.", "KarteiNr", "Kartei-Nr.", 70, false},
      {"Ausbildung", "Ausbildung", "Ausbildung", 90, false},
      {"Beruf", "Beruf", "Beruf", 90, false},
      {"Quelle", "Quelle", "Quelle", 90, false},
      {"Religion", "Religion", "Religion", 70, false},
      {"Todesursache", "Todesursache", "Todesursache", 90, false},
      {"DB-Id", "Id", "DB-Id", 40, false},
      {"Quelle Geburt", "GeburtQuelle", "Quelle Geburt", 100, false},
      {"Quelle Taufe", "TaufeQuelle", "Quelle Taufe", 100, false},
      {"Quelle Tod", "TodQuelle", "Quelle Tod", 100, false},
      {"Quelle Bestattung", "BestattungQuelle", "Quelle Bestattung", 100, false},
      {"Adresse-Ort", "Adressort", "Adresse-Ort", 100, false},
      {"Taufe", "Taufe", "Taufe", 70, true},
      {"Bestattung", "Bestattung", "Bestattung", 70, true},
      {"-", "", "", 0, false}};
  return choices;
}

std::string SearchPattern(const std::string& text) {
  std::string t = TrimBlanksTabsAndLineBreaks(text);
  for (char& c : t)
    if (c == '*') c = '%';
  return t;
}

TExtendedQuery BuildExtendedQuery(const TExtendedFields& f) {
  TExtendedQuery q;
  TBuilder b(q);
  std::string select = "SELECT \"Id\"";
  for (int choice : f.anz) {
    // Out-of-range choices, "-" included, are skipped. So result column k+1 is always columns[k].
    if (choice < 0 || choice >= kColumnNone) continue;
    q.columns.push_back(choice);
    select += std::string(", \"") + ColumnChoices()[static_cast<std::size_t>(choice)].column + "\"";
  }
  std::string where;
  TBuilder::And(where, b.TextCondition(f.text1, f.attr1));
  TBuilder::And(where, b.TextCondition(f.text2, f.attr2));
  b.DateRange(where, "Geburt", f.geburtStart, f.geburtEnd);
  b.DateRange(where, "Tod", f.todStart, f.todEnd);
  b.DateRange(where, "Taufe", f.taufeStart, f.taufeEnd);
  b.DateRange(where, "Bestattung", f.bestattStart, f.bestattEnd);
  // The parentheses keep the text and date conditions together before the sex filters are ANDed
  // on.
  if (!where.empty()) where = "(" + where + ")";
  // A missing sex code counts as neither.
  if (!f.male) TBuilder::And(where, "(IFNULL(\"Geschlecht\", '') <> 'M')");
  // With both boxes off, only persons whose code is none of M, W and F remain, NULL included.
  if (!f.female) TBuilder::And(where, "(IFNULL(\"Geschlecht\", '') <> 'W') AND (IFNULL(\"Geschlecht\", '') <> 'F')");
  q.sql = select + " FROM main.\"Person\"";
  if (!where.empty()) q.sql += " WHERE " + where;
  q.sql += " ORDER BY " + SortColumn(f.sort1);
  // The second sort column is left out when it equals the first.
  if (f.sort2 != f.sort1) q.sql += ", " + SortColumn(f.sort2);
  return q;
}
