// The quick search on a small database: prefixes in index order with
// umlauts, the whole card number, the id, the keyword index, the limits and
// their status texts, and that every field walks its index.
#include "db/QuickSearch.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "db/PrefixRange.h"
#include "db/PersonRows.h"
#include "tests/db/DbTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

class QuickSearchTest : public DbTest {
 protected:
  // Inserts a person and returns the id that insert stored in the record.
  int Add(const std::string& vorname, const std::string& nachname, const std::string& karteiNr = "",
          const std::string& ort = "") {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.KarteiNr = karteiNr;
    p.Ort = ort;
    db().insert(p);
    return p.Id;
  }

  // The hit captions in result order; limit is passed through and caps the number of hits.
  std::vector<std::string> Texts(int field, const std::string& text, bool limit = true) {
    std::vector<std::string> out;
    for (const TQuickHit& h : QuickSearch(db(), field, text, limit).hits) out.push_back(h.text);
    return out;
  }

  std::string Tag(int id) { return " [" + std::to_string(id) + "]"; }
};

TEST_F(QuickSearchTest, SurnamePrefixWithUmlautListsByNameThenFirstName) {
  const int hans = Add("Hans", "Müller");
  const int mutter = Add("Eva", "Mutter");
  const int anna = Add("Anna", "Müller");
  const int muller = Add("Karl", "Muller");
  const int zoe = Add("Zoe", "müller");
  const int paul = Add("Paul", "Müßig");
  const int otto = Add("Otto", "Mueller");
  Add("Rosa", "Maier");

  // Case does not count; a German spelling finds the other (ü as ue, ß as
  // ss), in the order of the index (base letters first, u before ü).
  const Strings mue{"Otto Mueller (-)" + Tag(otto), "Anna Müller (-)" + Tag(anna), "Hans Müller (-)" + Tag(hans),
                    "Zoe müller (-)" + Tag(zoe), "Paul Müßig (-)" + Tag(paul)};
  // Mutter and Maier fail the prefix, and Muller fails too because a plain u does not match ü.
  EXPECT_EQ(Texts(qfNachname, "Mü"), mue);
  EXPECT_EQ(Texts(qfNachname, "mue"), mue);
  // MÜL keeps the four Müller spellings, Mueller included, and drops Müßig.
  EXPECT_EQ(Texts(qfNachname, "MÜL").size(), 4u);
  // Muess reaches Müßig through both foldings at once.
  EXPECT_EQ(Texts(qfNachname, "Muess"), (Strings{"Paul Müßig (-)" + Tag(paul)}));
  // ü never matches a plain u in either direction, so Mul finds Muller and none of the Müller
  // spellings.
  EXPECT_EQ(Texts(qfNachname, "Mul"), (Strings{"Karl Muller (-)" + Tag(muller)}));
  EXPECT_TRUE(Texts(qfNachname, "Mx").empty());
}

// Before anything is typed a picker offers the persons changed last,
// newest first (the same day by the higher id), only those it may offer,
// and no more than asked for.
TEST_F(QuickSearchTest, LatestPersonsComeNewestFirst) {
  const int alt = Add("Alt", "Muster");
  const int mitte = Add("Mitte", "Muster");
  const int neu = Add("Neu", "Muster");
  const int heute = Add("Heute", "Muster");
  // Sets the change date straight in the table so that the order does not depend on when the test
  // runs.
  const auto dated = [&](int id, const char* date) {
    db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Geaendert\" = '" + date +
                           "' WHERE \"Id\" = " + std::to_string(id));
  };
  dated(alt, "1990.01.01");
  dated(mitte, "2001.05.01");
  dated(neu, "2020.02.03");
  dated(heute, "2020.02.03");
  const auto ids = [](const TQuickResult& r) {
    std::vector<int> out;
    for (const TQuickHit& h : r.hits) out.push_back(h.id);
    return out;
  };
  // Neu and heute share a date; heute, with the higher id, comes first.
  EXPECT_EQ(ids(LatestPersons(db(), 10)), (std::vector<int>{heute, neu, mitte, alt}));
  const TQuickResult two = LatestPersons(db(), 2);
  EXPECT_EQ(ids(two), (std::vector<int>{heute, neu}));
  // more is set because four persons could have been offered but only two were asked for.
  EXPECT_TRUE(two.more);
  EXPECT_EQ(two.hits[0].text, "Heute Muster (-)" + Tag(heute));
  // The predicate bars heute and mitte; the two left keep their newest-first order.
  EXPECT_EQ(ids(LatestPersons(db(), 2, [&](int id) { return id != heute && id != mitte; })),
            (std::vector<int>{neu, alt}));
}

TEST_F(QuickSearchTest, EachFieldMatchesAsItShould) {
  const int meyer = Add("Fritz", "Meyer", "12", "Bern");
  const int mey = Add("Gustav", "Mey", "123", "Basel");
  const int maria = Add("Maria", "Egger", "a7");

  const auto ids = [this](int field, const std::string& text) {
    std::vector<int> out;
    for (const TQuickHit& h : QuickSearch(db(), field, text, true).hits) out.push_back(h.id);
    return out;
  };
  // Mey sorts before Meyer, so Gustav comes first.
  EXPECT_EQ(ids(qfNachname, "Mey"), (std::vector<int>{mey, meyer}));
  EXPECT_EQ(ids(qfNachname, "Meye"), (std::vector<int>{meyer}));
  EXPECT_EQ(ids(qfVorname, "ma"), (std::vector<int>{maria}));
  EXPECT_EQ(ids(qfOrt, "B"), (std::vector<int>{mey, meyer}));  // Basel before Bern
  // The card number as a whole: 12 is not 123; letter case does not count.
  EXPECT_EQ(ids(qfKarteiNr, "12"), (std::vector<int>{meyer}));
  EXPECT_EQ(ids(qfKarteiNr, "A7"), (std::vector<int>{maria}));
  // Card numbers match whole, so 1 is no prefix of 12 or 123.
  EXPECT_TRUE(ids(qfKarteiNr, "1").empty());
  EXPECT_EQ(ids(qfId, std::to_string(mey)), (std::vector<int>{mey}));
  // Blanks around the id are ignored; an unused id gives no hit.
  EXPECT_EQ(ids(qfId, " " + std::to_string(maria) + " "), (std::vector<int>{maria}));
  EXPECT_TRUE(ids(qfId, "99999").empty());
}

TEST_F(QuickSearchTest, IdTakesAWholeNumberOnly) {
  Add("Hans", "Huber");
  // Letters, a fraction, SQL-like text, two numbers and a value too big for an int all raise the
  // same message.
  for (const char* text : {"abc", "1.5", "0) OR (1=1", "1 2", "99999999999"}) {
    try {
      QuickSearch(db(), qfId, text, true);
      ADD_FAILURE() << "no error for " << text;
    } catch (const EOrvelin& e) {
      EXPECT_STREQ(e.what(), "Geben Sie als Suchtext für DB-Id bitte eine ganze Zahl ein!");
    }
  }
}

TEST_F(QuickSearchTest, KeywordsNeedTwoCharactersAndShowKindAndSource) {
  const int hans = Add("Hans", "Müller", "", "München");
  // One character, even a two-byte one, finds nothing.
  const TQuickResult one = QuickSearch(db(), qfKeywords, "M", true);
  EXPECT_TRUE(one.hits.empty());
  EXPECT_EQ(one.StatusText(), "Keine Einträge gefunden.");
  // Ü is two bytes but one character, so it is still too short.
  EXPECT_TRUE(QuickSearch(db(), qfKeywords, "Ü", true).hits.empty());

  // mü reaches both the surname and the place of the same person, each hit naming the word, its
  // kind and the person's caption with place.
  const TQuickResult r = QuickSearch(db(), qfKeywords, "mü", true);
  const std::string caption = "Hans Müller (-), München" + Tag(hans);
  ASSERT_EQ(r.hits.size(), 2u);
  EXPECT_EQ(r.hits[0].text, "Müller: Nachname in " + caption);
  EXPECT_EQ(r.hits[1].text, "München: Ort in " + caption);
  EXPECT_EQ(r.hits[0].id, hans);
  EXPECT_EQ(r.StatusText(), "2 Einträge gefunden.");
}

TEST_F(QuickSearchTest, KindNamesAreMaskedToSevenBits) {
  EXPECT_EQ(KeywordKindName(0), "Kartei-Nr");
  EXPECT_EQ(KeywordKindName(4), "Fam.name");
  EXPECT_EQ(KeywordKindName(31), "Benutzerfeld");
  // 131 masked to seven bits is 3, the surname kind; 40 has no name and yields an empty string.
  EXPECT_EQ(KeywordKindName(128 + 3), "Nachname");
  EXPECT_EQ(KeywordKindName(40), "");
}

TEST_F(QuickSearchTest, LimitsAndStatusTexts) {
  {
    // The 1000 inserts run in one transaction, committed before searching.
    auto tx = db().Transaction();
    for (int i = 0; i < 1000; ++i) Add("V" + std::to_string(i), "Lang");
    tx->Commit();
  }
  // Exactly at the limit: nothing is left out.
  TQuickResult r = QuickSearch(db(), qfNachname, "La", true);
  EXPECT_EQ(r.hits.size(), 1000u);
  EXPECT_EQ(r.StatusText(), "1000 Personen gefunden.");
  {
    auto tx = db().Transaction();
    for (int i = 0; i < 500; ++i) Add("W" + std::to_string(i), "Lang");
    tx->Commit();
  }
  r = QuickSearch(db(), qfNachname, "La", true);
  EXPECT_EQ(r.hits.size(), 1000u);
  // With 1500 matches the limit keeps 1000 and says more persons match; without the limit all 1500
  // come back.
  EXPECT_EQ(r.StatusText(), "1000 Einträge angezeigt. Weitere Personen erfüllen das Suchkriterium");
  r = QuickSearch(db(), qfNachname, "La", false);
  EXPECT_EQ(r.hits.size(), 1500u);
  EXPECT_EQ(r.StatusText(), "1500 Personen gefunden.");
  r = QuickSearch(db(), qfKeywords, "Lang", true);
  // Keyword results give the same message with Einträge instead of Personen.
  EXPECT_EQ(r.StatusText(), "1000 Einträge angezeigt. Weitere Einträge erfüllen das Suchkriterium");
  EXPECT_EQ(QuickSearch(db(), qfNachname, "Lx", true).StatusText(), "Keine Personen gefunden.");
}

// Every field seeks its index and walks it in its order: no table scan, no sort.
TEST_F(QuickSearchTest, EveryFieldWalksItsIndex) {
  // Each field is paired with a name its query plan must mention; card number and id are looked up
  // by equality, the others by a range starting at the prefix.
  const struct {
    int field;
    const char* index;
  } cases[] = {{qfVorname, "Vorname1"},       {qfNachname, "Nachname1"},
               {qfFamname, "Famname1"},       {qfOrt, "Wohnort"},
               {qfBuergerort, "Buergerort"},  {qfKarteiNr, "KarteiNr"},
               {qfId, "INTEGER PRIMARY KEY"}, {qfKeywords, "INDEX key "}};
  for (const auto& c : cases) {
    TStatement st(db().Connection(), "EXPLAIN QUERY PLAN " + QuickSearchSql(c.field));
    std::string plan;
    while (st.Step()) plan += st.Text(3) + "\n";
    EXPECT_NE(plan.find(c.index), std::string::npos) << plan;
    EXPECT_NE(plan.find(c.field == qfKarteiNr || c.field == qfId ? "=?" : ">? AND"), std::string::npos) << plan;
    // A TEMP B-TREE step would mean the rows are sorted after reading instead of coming in index
    // order.
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
  }
}

TEST(PrefixRangeTest, GermanSpellingsBeginAlike) {
  // Either argument may use ä, ü or ß or their two-letter spellings, and case does not matter; an
  // empty prefix matches anything.
  EXPECT_TRUE(BeginsWithFolded("Müller", "mÜ"));
  EXPECT_TRUE(BeginsWithFolded("Müller", ""));
  EXPECT_TRUE(BeginsWithFolded("STRAßE", "strass"));
  EXPECT_TRUE(BeginsWithFolded("Schäfer", "schae"));
  EXPECT_TRUE(BeginsWithFolded("Schaefer", "Schä"));
  EXPECT_TRUE(BeginsWithFolded("Weiss", "weiß"));
  EXPECT_FALSE(BeginsWithFolded("Muller", "Mü"));
  // A prefix longer than the name fails.
  EXPECT_FALSE(BeginsWithFolded("Mü", "Mül"));
  // The index range walked: up to the first letter spelt two ways.
  EXPECT_EQ(FoldedSearchPrefix("Schäfer"), "Scha");
  EXPECT_EQ(FoldedSearchPrefix("schaefer"), "scha");
  EXPECT_EQ(FoldedSearchPrefix("Michael"), "Micha");
  EXPECT_EQ(FoldedSearchPrefix("Weiß"), "Weis");
  EXPECT_EQ(FoldedSearchPrefix("Weiss"), "Weis");
  EXPECT_EQ(FoldedSearchPrefix("Meier"), "Meier");
  int n = 0;
  // WholeNumber trims blanks and accepts a minus sign, but rejects an empty text, a lone sign and
  // trailing letters.
  EXPECT_TRUE(WholeNumber(" 42 ", n));
  EXPECT_EQ(n, 42);
  EXPECT_TRUE(WholeNumber("-3", n));
  EXPECT_FALSE(WholeNumber("", n));
  EXPECT_FALSE(WholeNumber("+", n));
  EXPECT_FALSE(WholeNumber("4x", n));
}

}  // namespace
