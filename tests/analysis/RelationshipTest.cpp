// The relationship calculator over a family of four generations with
// in-laws: the names both ways (worked out by hand from the default rules
// and the search order father, mother, children by birth, partners), the
// common ancestor, the detail text, and the sentences without a relationship.
#include <gtest/gtest.h>

#include "analysis/RelationRulesFile.h"
#include "analysis/RelationshipText.h"
#include "core/Sex.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Ids as inserted.
enum : int {
  Gottlieb = 1,
  Gertrud,
  Hans,
  Berta,
  Alfred,
  Irma,
  Otto,
  Kurt,
  Peter,
  Lisa,
  Max,
  Eva,
  Sonja,
  Tim,
  Jana,
  Nina,
  Fremd,
};

class RelationshipTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    struct P {
      const char* vorname;
      int sex, vater, mutter;
      const char* geburt;
    };
    // Gottlieb and Gertrud have Hans and Berta; Hans marries Irma (daughter
    // of Alfred, sister of Otto), Berta marries Kurt. Hans's children Peter
    // and Lisa, Berta's Max and Eva; Peter marries Sonja and has Tim and
    // Jana; Eva has Nina. Fremd belongs to nobody.
    const P persons[] = {
        {"Gottlieb", sexMale, 0, 0, "1870.03.01"},
        {"Gertrud", sexFemale, 0, 0, "1872.04.02"},
        {"Hans", sexMale, Gottlieb, Gertrud, "1900.05.03"},
        {"Berta", sexFemale, Gottlieb, Gertrud, "1902.06.04"},
        {"Alfred", sexMale, 0, 0, "1875.07.05"},
        {"Irma", sexFemale, Alfred, 0, "1901.08.06"},
        {"Otto", sexMale, Alfred, 0, "1904.09.07"},
        {"Kurt", sexMale, 0, 0, "1899.10.08"},
        {"Peter", sexMale, Hans, Irma, "1925.11.09"},
        {"Lisa", sexFemale, Hans, Irma, "1927.12.10"},
        {"Max", sexMale, Kurt, Berta, "1928.01.11"},
        {"Eva", sexFemale, Kurt, Berta, "1930.02.12"},
        {"Sonja", sexFemale, 0, 0, "1926.03.13"},
        {"Tim", sexMale, Peter, Sonja, "1950.04.14"},
        {"Jana", sexFemale, Peter, Sonja, "1952.05.15"},
        {"Nina", sexFemale, 0, Eva, "1955.06.16"},
        {"Fremd", sexUnknown, 0, 0, "1960.07.17"},
    };
    // One transaction: a commit per row would cost most of the test's time.
    auto tx = db().Transaction();
    for (const P& p : persons) {
      TPerson person;
      person.Vorname = p.vorname;
      person.Nachname = "Stamm";
      person.Geschlecht = p.sex;
      person.Vater = p.vater;
      person.Mutter = p.mutter;
      person.Geburt = p.geburt;
      db().insert(person);
    }
    for (const auto& [mann, frau] : {std::pair{Gottlieb, Gertrud}, {Hans, Irma}, {Kurt, Berta}, {Peter, Sonja}}) {
      TEheRec m;
      m.Mann = mann;
      m.Frau = frau;
      db().insertMarriage(m);
    }
    tx->Commit();
    rules = ParseRelationRules(DefaultRelationNameLines());
  }

  TRelationshipQuery Query(int id1, int id2) { return {id1, id2, db().personText(id1), db().personText(id2), true}; }
  std::string Label(int id) { return db().personText(id); }

  TRelationRules rules;
};

struct TRelationCase {
  int person1, person2;
  const char* name2;  // what person 2 is to person 1
  const char* name1;  // what person 1 is to person 2
  int ancestor;       // 0: none
};

std::string CaseName(const ::testing::TestParamInfo<TRelationCase>& info) {
  static const char* const kNames[] = {"",     "Gottlieb", "Gertrud", "Hans",  "Berta", "Alfred",
                                       "Irma", "Otto",     "Kurt",    "Peter", "Lisa",  "Max",
                                       "Eva",  "Sonja",    "Tim",     "Jana",  "Nina",  "Fremd"};
  return std::string(kNames[info.param.person1]) + "_" + kNames[info.param.person2];
}

class RelationNamesTest : public RelationshipTest, public ::testing::WithParamInterface<TRelationCase> {};

TEST_P(RelationNamesTest, NamesBothWaysAndTheCommonAncestor) {
  const TRelationCase& c = GetParam();
  TRecordedRun run;
  const TRelationshipText text = FindRelationship(db(), Query(c.person1, c.person2), rules, run);
  ASSERT_EQ(text.result.size(), 3u);
  EXPECT_EQ(text.result[0], Label(c.person2) + " ist " + c.name2 + " von " + Label(c.person1));
  EXPECT_EQ(text.result[1], "");
  EXPECT_EQ(text.result[2], Label(c.person1) + " ist " + c.name1 + " von " + Label(c.person2));
  ASSERT_FALSE(text.detail.empty());
  EXPECT_EQ(text.detail[0], c.ancestor ? "Gemeinsamer Vorfahre ist: " + Label(c.ancestor)
                                       : std::string("Kein bekannter, gemeinsamer Vorfahre."));
}

INSTANTIATE_TEST_SUITE_P(
    Family, RelationNamesTest,
    ::testing::Values(
        TRelationCase{Tim, Peter, "Vater", "Sohn", Peter}, TRelationCase{Tim, Hans, "Grossvater", "Enkel", Hans},
        // Jana, Peter, Hans, Gottlieb: Vater von Vater, then Grossvater von
        // Vater; Sohn von Sohn, then Tochter von Enkel.
        TRelationCase{Jana, Gottlieb, "Ur-Grossvater", "Ur-Enkelin", Gottlieb},
        // Downwards: Sohn von Sohn, Enkel von Sohn; Vater von Vater, Grossvater von Vater.
        TRelationCase{Gottlieb, Tim, "Ur-Enkel", "Ur-Grossvater", Gottlieb},
        TRelationCase{Peter, Lisa, "Schwester", "Bruder", Hans},
        // Peter, Hans, Gottlieb, Berta, Max: Sohn von Tochter von Grossvater
        // gives Enkel von Grossvater; Sohn von Sohn von Grossvater the same.
        TRelationCase{Peter, Max, "Cousin", "Cousin", Gottlieb},
        TRelationCase{Lisa, Eva, "Cousine", "Cousine", Gottlieb}, TRelationCase{Tim, Lisa, "Tante", "Neffe", Hans},
        // Through the mother: Sohn von Vater von Mutter; Sohn von Tochter von Vater.
        TRelationCase{Peter, Otto, "Onkel", "Neffe", Alfred},
        // The grandmother's brother: Sohn von Ur-Grossvater; back, the son of
        // the son of a sister (Neffe), a Grossneffe.
        TRelationCase{Tim, Otto, "Grossonkel", "Grossneffe", Alfred},
        // The mother's cousin: the son of a Grossonkel; back, the daughter
        // of a Cousine.
        TRelationCase{Nina, Peter, "Onkel,2.Grades", "Nichte,2.Grades", Gottlieb},
        // In-laws: the path starts with a partner, so nobody is the ancestor.
        TRelationCase{Hans, Irma, "Ehefrau", "Ehemann", 0}, TRelationCase{Irma, Berta, "Schwägerin", "Schwägerin", 0},
        TRelationCase{Kurt, Hans, "Schwager", "Schwager", 0},
        TRelationCase{Sonja, Irma, "Schwiegermutter", "Schwiegertochter", 0}),
    CaseName);

TEST_F(RelationshipTest, TheDetailTextNamesEveryPersonOnTheWay) {
  TRecordedRun run;
  const TRelationshipText text = FindRelationship(db(), Query(Tim, Lisa), rules, run);
  const std::vector<std::string> expected = {"Gemeinsamer Vorfahre ist: " + Label(Hans), "",
                                             Label(Lisa) + " ist Tochter von " + Label(Hans) + ", ist Vater von " +
                                                 Label(Peter) + ", ist Vater von " + Label(Tim),
                                             "",
                                             Label(Tim) + " ist Sohn von " + Label(Peter) + ", ist Sohn von " +
                                                 Label(Hans) + ", ist Vater von " + Label(Lisa)};
  EXPECT_EQ(text.detail, expected);
  // The labels carry the ids the double-click finds.
  EXPECT_NE(Label(Hans).find("[3]"), std::string::npos);
}

TEST_F(RelationshipTest, ParentsSharingOnlyAChildNameIt) {
  // Without the marriage Kurt and Berta meet only in their children.
  TRelationshipQuery q = Query(Kurt, Berta);
  q.withPartners = false;
  TRecordedRun run;
  const TRelationshipText text = FindRelationship(db(), q, rules, run);
  EXPECT_EQ(text.result[0], Label(Berta) + " ist Mutter von Sohn von " + Label(Kurt));
  EXPECT_EQ(text.result[2], Label(Kurt) + " ist Vater von Sohn von " + Label(Berta));
  EXPECT_EQ(text.detail[0], "Gemeinsamer Vorfahre ist: " + Label(Max));
}

TEST_F(RelationshipTest, BloodOnlyLeavesThePartnersOut) {
  TRelationshipQuery q = Query(Irma, Berta);
  q.withPartners = false;
  TRecordedRun run;
  const TRelationshipText text = FindRelationship(db(), q, rules, run);
  // Irma, Peter, Hans, Gottlieb, Berta.
  EXPECT_EQ(text.result[0], Label(Berta) + " ist Tante von Sohn von " + Label(Irma));
  EXPECT_EQ(text.result[2], Label(Irma) + " ist Mutter von Neffe von " + Label(Berta));
  EXPECT_EQ(text.detail[0], "Kein bekannter, gemeinsamer Vorfahre.");
}

TEST_F(RelationshipTest, TheSamePersonTwiceOrNoRelationship) {
  TRecordedRun run;
  TRelationshipText text = FindRelationship(db(), Query(Tim, Tim), rules, run);
  EXPECT_EQ(text.result, std::vector<std::string>{"Die Personen sind identisch."});
  EXPECT_TRUE(text.detail.empty());
  text = FindRelationship(db(), Query(Tim, Fremd), rules, run);
  EXPECT_EQ(text.result, std::vector<std::string>{"Keine Verwandtschaft zwischen \"" + Label(Tim) + "\" und " +
                                                  Label(Fremd) + "\" gefunden."});
  EXPECT_TRUE(text.detail.empty());
  // A stopped search says the same.
  TRecordedRun stopped;
  stopped.cancelAfter = 0;
  text = FindRelationship(db(), Query(Tim, Otto), rules, stopped);
  EXPECT_EQ(text.result.size(), 1u);
  EXPECT_TRUE(text.result[0].starts_with("Keine Verwandtschaft zwischen"));
}

TEST_F(RelationshipTest, WithoutRulesThePhrasesStayAsBuilt) {
  TRecordedRun run;
  const TRelationshipText text = FindRelationship(db(), Query(Peter, Max), {}, run);
  EXPECT_EQ(text.result[0], Label(Max) + " ist Sohn von Tochter von Vater von Vater von " + Label(Peter));
  EXPECT_EQ(text.result[2], Label(Peter) + " ist Sohn von Sohn von Vater von Mutter von " + Label(Max));
}

TEST(PersonIdAtWordTest, FindsTheIdInBracketsNearTheWord) {
  const std::string line = "Hans Stamm (1900) [3], ist Vater von Peter Stamm (1925) [9]";
  // The text is split one character before the word's start.
  const auto at = [&](const std::string& word) {
    const std::size_t from = line.find(word) == 0 ? 0 : line.find(word) - 1;
    return PersonIdAtWord(line.substr(0, from), line.substr(from));
  };
  EXPECT_EQ(at("Hans"), 3);    // the first brackets after the word
  EXPECT_EQ(at("3]"), 3);      // in the brackets
  EXPECT_EQ(at("ist"), 9);     // the next person's id
  EXPECT_EQ(at("], ist"), 3);  // a "]" before any "[": back to the last "["
  EXPECT_EQ(PersonIdAtWord("Name [1", "2] weiter"), 12);
  EXPECT_EQ(PersonIdAtWord("", "kein Verweis"), 0);
  EXPECT_EQ(PersonIdAtWord("", "Name [x]"), 0);  // no number
  EXPECT_EQ(PersonIdAtWord("", "Name ]"), 0);    // no "[" anywhere
}

}  // namespace
