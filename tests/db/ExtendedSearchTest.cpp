// The extended search run on a small database: names with apostrophes,
// wildcards with date ranges, the sex boxes, the display cells and the limit.
#include "db/ExtendedSearch.h"

#include <gtest/gtest.h>

#include "tests/db/DbTestSupport.h"

namespace {

class ExtendedSearchTest : public DbTest {
 protected:
  // Inserts one person and returns the id that insert wrote into p. The birth date defaults to
  // "0000.00.00", which counts as no date, and the sex defaults to 2. A comment is stored as a
  // single line, and only when one is given.
  int Add(const std::string& vorname, const std::string& nachname, const std::string& geburt = "0000.00.00",
          int sex = 2, const std::string& kommentar = "") {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.Geburt = geburt;
    p.Geschlecht = sex;
    if (!kommentar.empty()) p.Kommentar = {kommentar};
    db().insert(p);
    return p.Id;
  }

  // Builds the query from the fields, runs it and keeps only the row ids, in result order. With
  // limit false the result is not capped.
  std::vector<int> Ids(const TExtendedFields& f, bool limit = true) {
    std::vector<int> ids;
    for (const TExtendedRow& r : RunExtendedSearch(db(), BuildExtendedQuery(f), limit).rows) ids.push_back(r.id);
    return ids;
  }

  // Both sort keys are set to the id, so each expected list is simply the insertion order of the
  // persons.
  static TExtendedFields ById() {
    TExtendedFields f;
    f.sort1 = f.sort2 = kColumnId;
    return f;
  }
};

TEST_F(ExtendedSearchTest, NamesWithApostrophesAreFound) {
  const int obrien = Add("Sean", "O'Brien");
  const int aubigne = Add("Théodore", "d'Aubigné");
  Add("Anna", "Obrist");
  TExtendedFields f = ById();
  f.attr1 = 1;
  f.text1 = "O'Brien";
  // The apostrophe is matched as a plain character: "Obrist" is not found, even though it shares
  // the letters around the apostrophe.
  EXPECT_EQ(Ids(f), (std::vector<int>{obrien}));
  // Upper case with an accent still finds "d'Aubigné", so the match ignores case for accented
  // letters as well.
  f.text1 = "D'AUBIGNÉ";
  EXPECT_EQ(Ids(f), (std::vector<int>{aubigne}));
  // With a star on both sides, every name that holds an apostrophe anywhere is found, and "Obrist"
  // is not.
  f.text1 = "*'*";
  EXPECT_EQ(Ids(f), (std::vector<int>{obrien, aubigne}));
}

TEST_F(ExtendedSearchTest, GermanSpellingsFindEachOther) {
  const int schaefer = Add("Hans", "Schäfer", "0000.00.00", 2, "Wohnte an der Grossen Strasse");
  const int schaefer2 = Add("Anna", "Schaefer");
  const int weiss = Add("Otto", "Weiß");
  Add("Karl", "Schafer");
  TExtendedFields f = ById();
  f.attr1 = 1;
  for (const char* typed : {"schae", "Schä*", "SCHAEFER"}) {
    f.text1 = typed;
    // "ä" matches "ae" both ways, and "schae" with no star still matches as a prefix. "Schafer" is
    // never found, so "ä" is not folded to a plain "a".
    EXPECT_EQ(Ids(f), (std::vector<int>{schaefer, schaefer2})) << typed;
  }
  f.text1 = "weiss";
  EXPECT_EQ(Ids(f), (std::vector<int>{weiss}));
  f.attr1 = kFieldKommentar;
  // The leading star is needed because the comment starts with "Wohnte". "großen straße" matches
  // "Grossen Strasse", so ß equals ss.
  f.text1 = "*großen straße";
  EXPECT_EQ(Ids(f), (std::vector<int>{schaefer}));
}

TEST_F(ExtendedSearchTest, WildcardAndBirthRange) {
  const int a = Add("Anna", "Meier", "1800.00.00");
  const int b = Add("Berta", "Mayer", "1850.12.31");
  Add("Clara", "Meier", "1851.01.01");
  Add("Dora", "Meier", "1799.12.31");
  const int e = Add("Emil", "Maurer", "1820.05.05");
  Add("Fritz", "Huber", "1820.05.05");
  Add("Gerd", "Meier");  // no birth date
  TExtendedFields f = ById();
  f.attr1 = 1;
  f.text1 = "m*er";
  f.geburtStart = "1800.00.00";
  f.geburtEnd = "1850.00.00";
  // Up to and including 1850.99.99.
  EXPECT_EQ(Ids(f), (std::vector<int>{a, b, e}));
}

TEST_F(ExtendedSearchTest, SexBoxes) {
  const int m = Add("Hans", "Roth", "0000.00.00", 0);
  const int w = Add("Eva", "Roth", "0000.00.00", 1);
  const int u = Add("Kim", "Roth", "0000.00.00", 2);
  TExtendedFields f = ById();
  // With the default fields both sex boxes are on, and sex 2 is listed in every one of these
  // cases.
  EXPECT_EQ(Ids(f), (std::vector<int>{m, w, u}));
  f.male = false;
  EXPECT_EQ(Ids(f), (std::vector<int>{w, u}));
  f.female = false;
  EXPECT_EQ(Ids(f), (std::vector<int>{u}));
  f.male = true;
  EXPECT_EQ(Ids(f), (std::vector<int>{m, u}));
}

TEST_F(ExtendedSearchTest, CommentAndAllFields) {
  const int k = Add("Otto", "Lang", "0000.00.00", 2, "ertrank im Inn");
  const int o = Add("Inge", "Kurz");
  TExtendedFields f = ById();
  f.attr1 = kFieldKommentar;
  f.text1 = "ertrank";
  EXPECT_EQ(Ids(f), (std::vector<int>{k}));
  f.attr1 = kFieldAll;
  f.text1 = "in";
  // Only Inge matches. Otto's comment "ertrank im Inn" holds "In" only in its middle, so a search
  // across all fields matches the comment from its first character only.
  EXPECT_EQ(Ids(f), (std::vector<int>{o}));  // the comment counts from its start only
  f.text1 = "ertr";
  EXPECT_EQ(Ids(f), (std::vector<int>{k}));
}

TEST_F(ExtendedSearchTest, CellsSortAndLimit) {
  const int b = Add("Bernd", "Ärger", "1901.02.03");
  const int a = Add("Anna", "Zahn");
  const int c = Add("Carl", "Adler");
  TExtendedFields f;
  // Trace: Adler, Ärger and Zahn come out as c, b, a.
  f.sort1 = f.sort2 = 1;  // Nachname: Ä with A
  f.anz[0] = kColumnId;
  // Column 3 shows the birth date as day.month.year: "1901.02.03" becomes "03.02.1901", and a
  // missing date gives an empty cell.
  f.anz[1] = 3;
  // With every later column set to none, each row has exactly two cells.
  for (int i = 2; i < kDisplayColumns; ++i) f.anz[i] = kColumnNone;
  const TExtendedResult r = RunExtendedSearch(db(), BuildExtendedQuery(f), true);
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[0].id, c);
  EXPECT_EQ(r.rows[1].id, b);
  EXPECT_EQ(r.rows[2].id, a);
  EXPECT_EQ(r.rows[1].cells, (std::vector<std::string>{std::to_string(b), "03.02.1901"}));
  EXPECT_EQ(r.rows[2].cells, (std::vector<std::string>{std::to_string(a), ""}));
  EXPECT_EQ(r.StatusText(), "3 Personen gefunden.");

  {
    // The 1500 inserts run in one transaction, which commits at the end of the block.
    auto tx = db().Transaction();
    for (int i = 0; i < 1500; ++i) Add("X", "Viel");
    tx->Commit();
  }
  f.text1 = "viel";
  f.attr1 = 1;
  TExtendedResult many = RunExtendedSearch(db(), BuildExtendedQuery(f), true);
  // With the limit on, the result stops at 1000 rows and the status text says that more persons
  // match. Without the limit all 1500 come back.
  EXPECT_EQ(many.rows.size(), 1000u);
  EXPECT_EQ(many.StatusText(), "1000 Einträge angezeigt. Weitere Personen erfüllen das Suchkriterium");
  many = RunExtendedSearch(db(), BuildExtendedQuery(f), false);
  EXPECT_EQ(many.rows.size(), 1500u);
}

}  // namespace
