// The query of the extended search as text and parameters: a table of
// field combinations, then the cases that must never reach the SQL text.
#include "db/ExtendedQuery.h"

#include <gtest/gtest.h>

#include "core/Errors.h"

namespace {

using P = std::vector<TSqlParam>;

// Cuts out the text between WHERE and ORDER BY, and gives empty when there is no WHERE. Without
// ORDER BY, o is npos and the substring runs to the end.
std::string Where(const TExtendedQuery& q) {
  const auto w = q.sql.find(" WHERE ");
  const auto o = q.sql.find(" ORDER BY ");
  return w == std::string::npos ? "" : q.sql.substr(w + 7, o - w - 7);
}

// Expected condition for the all-fields choice: each of the 21 columns is folded and compared with
// placeholder n, the comparisons are ORed, and the comment follows in its own parentheses. With n
// = 2 a part reads OVFOLD("Ort") LIKE ?2.
std::string AllFields(int n) {
  std::string all;
  for (const char* c :
       {"Vorname",     "Nachname",   "Famname",   "Strasse",   "Ort",      "Land",          "BuergerOrt",
        "KarteiNr",    "Ausbildung", "Beruf",     "Quelle",    "Religion", "Todesursache",  "GeburtQuelle",
        "TaufeQuelle", "TodQuelle",  "Adressort", "GeburtOrt", "TodOrt",   "BestattungOrt", "TaufeOrt"})
    all += (all.empty() ? "" : " OR ") + std::string("OVFOLD(\"") + c + "\") LIKE ?" + std::to_string(n);
  return "((" + all + ") OR (OVFOLD(\"Kommentar\") LIKE ?" + std::to_string(n) + "))";
}

// One table row: the window's fields, the expected condition and its bound parameters.
struct Case {
  const char* name;
  TExtendedFields fields;
  std::string where;
  P params;
};

// Starts from the default fields and lets the case change a few, so each case states only what
// differs.
TExtendedFields With(std::function<void(TExtendedFields&)> set) {
  TExtendedFields f;
  set(f);
  return f;
}

TEST(ExtendedQueryTest, ConditionsAndParameters) {
  const Case cases[] = {
      {"nothing", {}, "", {}},
      {"wildcard", With([](auto& f) {
         // The star becomes %, the text is upper-cased and a % is appended, so m*er gives M%ER%;
         // attr 1 is the Nachname column.
         f.text1 = "m*er";
         f.attr1 = 1;
       }),
       "(OVFOLD(\"Nachname\") LIKE ?1)", P{"M%ER%"}},
      {"trimmed, percent kept", With([](auto& f) { f.text1 = "  %ans "; }), "(OVFOLD(\"Vorname\") LIKE ?1)",
       P{"%ANS%"}},
      {"umlauts upper-cased", With([](auto& f) {
         // ü becomes UE before upper-casing, giving MUELLER%.
         f.text1 = "müller";
         f.attr1 = 1;
       }),
       "(OVFOLD(\"Nachname\") LIKE ?1)", P{"MUELLER%"}},
      {"apostrophe bound", With([](auto& f) {
         // The apostrophe appears only in the bound parameter, never in the SQL text.
         f.text1 = "O'Brien";
         f.attr1 = 1;
       }),
       "(OVFOLD(\"Nachname\") LIKE ?1)", P{"O'BRIEN%"}},
      {"comment folded like the rest", With([](auto& f) {
         // The comment column is searched with the same pattern rules as the other fields.
         f.text1 = "ist*tot";
         f.attr1 = kFieldKommentar;
       }),
       "(OVFOLD(\"Kommentar\") LIKE ?1)", P{"IST%TOT%"}},
      {"id bound as number", With([](auto& f) {
         // Spaces are trimmed and the id is bound as an integer and compared with =, not LIKE.
         f.text1 = " 12 ";
         f.attr1 = kFieldId;
       }),
       "(\"Id\" = ?1)", P{std::int64_t{12}}},
      {"only the second text", With([](auto& f) {
         // With text 1 empty, the second text takes placeholder ?1.
         f.text2 = "Bern";
         f.attr2 = 4;
       }),
       "(OVFOLD(\"Ort\") LIKE ?1)", P{"BERN%"}},
      {"birth range", With([](auto& f) {
         // The lower bound is kept as given. In the upper bound an unknown day and month of 00
         // become 99, so 1850.00.00 gives 1850.99.99.
         f.geburtStart = "1800.00.00";
         f.geburtEnd = "1850.00.00";
       }),
       "(\"Geburt\" >= ?1 AND \"Geburt\" <= ?2)", P{"1800.00.00", "1850.99.99"}},
      {"unknown year in the upper bound", With([](auto& f) { f.todEnd = "0000.05.00"; }), "(\"Tod\" <= ?1)",
       P{"9999.05.99"}},
      {"four events in order", With([](auto& f) {
         // Conditions follow a fixed event order (Tod, Taufe, Bestattung) whatever order the
         // fields were set in, and the placeholders keep counting. An empty geburtEnd adds
         // nothing.
         f.text1 = "a";
         f.bestattStart = "1900.01.01";
         f.taufeEnd = "1890.00.00";
         f.todStart = "1880.02.00";
         f.geburtEnd = "";
       }),
       "(OVFOLD(\"Vorname\") LIKE ?1 AND \"Tod\" >= ?2 AND \"Taufe\" <= ?3 AND \"Bestattung\" >= ?4)",
       P{"A%", "1880.02.00", "1890.99.99", "1900.01.01"}},
      {"men unchecked", With([](auto& f) { f.male = false; }), "(IFNULL(\"Geschlecht\", '') <> 'M')", {}},
      {"both unchecked, after a text", With([](auto& f) {
         // Each unchecked sex excludes its letters, and women stand for both W and F. IFNULL lets
         // rows without a sex pass.
         f.text1 = "x";
         f.male = f.female = false;
       }),
       "(OVFOLD(\"Vorname\") LIKE ?1) AND (IFNULL(\"Geschlecht\", '') <> 'M') AND (IFNULL(\"Geschlecht\", '') "
       "<> 'W') AND (IFNULL(\"Geschlecht\", '') <> 'F')",
       P{"X%"}},
      {"all fields first", With([](auto& f) {
         // Bä* gives BAE% plus the appended %, hence BAE%%, bound once as ?1 for every field.
         f.text1 = "Bä*";
         f.attr1 = kFieldAll;
       }),
       "(" + AllFields(1) + ")", P{"BAE%%"}},
  };
  for (const Case& c : cases) {
    const TExtendedQuery q = BuildExtendedQuery(c.fields);
    EXPECT_EQ(Where(q), c.where) << c.name;
    EXPECT_EQ(q.params, c.params) << c.name;
  }
}

// Text 1 on Nachname and text 2 on each field: both conditions, joined by AND.
TEST(ExtendedQueryTest, BothTextsForEveryFieldChoice) {
  // attr indexes the 21 field choices. kFieldId, kFieldKommentar and kFieldAll each get their own
  // condition shape.
  const auto& fields = ExtendedSearchFields();
  ASSERT_EQ(fields.size(), 21u);
  for (int attr = 0; attr < static_cast<int>(fields.size()); ++attr) {
    TExtendedFields f;
    f.text1 = "Mey*";
    f.attr1 = 1;
    // Id takes a number; every other field takes a text with an apostrophe, which must stay out of
    // the SQL.
    f.text2 = attr == kFieldId ? "7" : "d'Au";
    f.attr2 = attr;
    const TExtendedQuery q = BuildExtendedQuery(f);
    std::string second;
    P params{"MEY%%"};
    if (attr == kFieldId) {
      second = "\"Id\" = ?2";
      params.push_back(std::int64_t{7});
    } else if (attr == kFieldKommentar) {
      second = "OVFOLD(\"Kommentar\") LIKE ?2";
      params.push_back("D'AU%");
    } else if (attr == kFieldAll) {
      second = AllFields(2);
      params.push_back("D'AU%");
    } else {
      second = std::string("OVFOLD(\"") + fields[static_cast<std::size_t>(attr)].column + "\") LIKE ?2";
      params.push_back("D'AU%");
    }
    EXPECT_EQ(Where(q), "(OVFOLD(\"Nachname\") LIKE ?1 AND " + second + ")") << fields[attr].entry;
    EXPECT_EQ(q.params, params) << fields[attr].entry;
    // No quote appears anywhere in the SQL, so every text is bound.
    EXPECT_EQ(q.sql.find('\''), std::string::npos) << q.sql;
  }
}

TEST(ExtendedQueryTest, IdTakesAWholeNumberOnly) {
  // An injection attempt, a wildcard and a letter are all refused with the same message.
  for (const char* text : {"0) OR (1=1", "1*", "x"}) {
    TExtendedFields f;
    f.text2 = text;
    f.attr2 = kFieldId;
    try {
      BuildExtendedQuery(f);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << text;
    } catch (const EOrvelin& e) {
      EXPECT_STREQ(e.what(), "Geben Sie als Suchtext für DB-Id bitte eine ganze Zahl ein!");
    }
  }
}

TEST(ExtendedQueryTest, SelectAndOrder) {
  TExtendedFields f;  // the window's first defaults
  TExtendedQuery q = BuildExtendedQuery(f);
  EXPECT_EQ(q.sql,
            "SELECT \"Id\", \"Vorname\", \"Nachname\", \"Geburt\", \"BuergerOrt\", \"Strasse\", \"KarteiNr\", \"Ort\" "
            "FROM main.\"Person\" ORDER BY \"Vorname\" COLLATE OVNOCASE, \"Nachname\" COLLATE OVNOCASE");
  // columns holds the choice index of each shown column after Id: Vorname 0, Nachname 1, Geburt 3,
  // BürgerOrt 8, Strasse 5, KarteiNr 9, Ort 6.
  EXPECT_EQ(q.columns, (std::vector<int>{0, 1, 3, 8, 5, 9, 6}));
  // Sorting by Id twice gives a single ORDER BY "Id". Clearing the first shown column drops
  // Vorname, and choice 22 in the seventh replaces Ort with Bestattung.
  f.sort1 = f.sort2 = kColumnId;
  f.anz[0] = kColumnNone;
  f.anz[6] = 22;
  q = BuildExtendedQuery(f);
  EXPECT_EQ(q.sql,
            "SELECT \"Id\", \"Nachname\", \"Geburt\", \"BuergerOrt\", \"Strasse\", \"KarteiNr\", \"Bestattung\" "
            "FROM main.\"Person\" ORDER BY \"Id\"");
  EXPECT_EQ(q.columns, (std::vector<int>{1, 3, 8, 5, 9, 22}));
}

TEST(ExtendedQueryTest, ChoiceTables) {
  const auto& c = ColumnChoices();
  // There are 24 column choices; 21, 22, 3 and 4 are dates, and 9 is not.
  ASSERT_EQ(c.size(), 24u);
  EXPECT_STREQ(c[2].caption, "Name d. Heirat");
  EXPECT_EQ(c[15].width, 40);
  EXPECT_STREQ(c[8].caption, "BürgerOrt");
  EXPECT_TRUE(c[21].date && c[22].date && c[3].date && c[4].date);
  EXPECT_FALSE(c[9].date);
  EXPECT_STREQ(ExtendedSearchFields()[kFieldAll].entry, "- Alle Felder -");
}

}  // namespace
