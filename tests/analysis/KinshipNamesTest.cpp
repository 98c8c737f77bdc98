// The names of relatives beyond the nearest ones, both ways, over a family
// made here: great-uncles and their descendants (cousins' children, second
// cousins), in-laws, a second marriage with children from both sides (half
// and step siblings, step-parents) and a sibling whose other parent is
// unknown. Each name worked out by hand from the path the search takes
// (father, mother, children by birth, partners) and the default rules.
#include <gtest/gtest.h>

#include "analysis/RelationRulesFile.h"
#include "analysis/RelationshipText.h"
#include "core/Sex.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Ids as inserted.
enum : int {
  Anton = 1,
  Anna,
  Bernd,
  Georg,
  Greta,
  Berta,
  Carl,
  Clara,
  Kurt,
  Gustav,
  Hugo,
  Hanna,
  Dieter,
  Dora,
  Doris,
  Dirk,
  Emil,
  Fritz,
  Frieda,
  Fanny,
  Ida,
  Jonas,
  Lena,
};

const char* const kNames[] = {"",      "Anton", "Anna",   "Bernd",  "Georg", "Greta",  "Berta", "Carl",
                              "Clara", "Kurt",  "Gustav", "Hugo",   "Hanna", "Dieter", "Dora",  "Doris",
                              "Dirk",  "Emil",  "Fritz",  "Frieda", "Fanny", "Ida",    "Jonas", "Lena"};

class KinshipNamesTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    struct P {
      int sex, vater, mutter;
    };
    // Anton and Anna have Bernd, Georg and Greta. Bernd and Berta have Carl,
    // Clara and Kurt. Georg's son Gustav (mother unknown) has Hugo and Hanna
    // (mother unknown). Doris and Dirk are the children of Dieter and Dora.
    // Carl marries Doris (son Emil, whose son is Jonas), then Frieda, who
    // brings Fanny (father Fritz) and has Ida with Carl; Ida's daughter is Lena.
    const P persons[] = {
        {sexMale, 0, 0},           {sexFemale, 0, 0},   {sexMale, Anton, Anna},    {sexMale, Anton, Anna},
        {sexFemale, Anton, Anna},  {sexFemale, 0, 0},   {sexMale, Bernd, Berta},   {sexFemale, Bernd, Berta},
        {sexMale, Bernd, Berta},   {sexMale, Georg, 0}, {sexMale, Gustav, 0},      {sexFemale, Gustav, 0},
        {sexMale, 0, 0},           {sexFemale, 0, 0},   {sexFemale, Dieter, Dora}, {sexMale, Dieter, Dora},
        {sexMale, Carl, Doris},    {sexMale, 0, 0},     {sexFemale, 0, 0},         {sexFemale, Fritz, Frieda},
        {sexFemale, Carl, Frieda}, {sexMale, Emil, 0},  {sexFemale, 0, Ida},
    };
    auto tx = db().Transaction();
    int id = 0;
    for (const P& p : persons) {
      TPerson person;
      person.Vorname = kNames[++id];
      person.Nachname = "Linde";
      person.Geschlecht = p.sex;
      person.Vater = p.vater;
      person.Mutter = p.mutter;
      person.Geburt = std::to_string(1800 + 5 * id) + ".01.01";
      db().insert(person);
    }
    for (const auto& [mann, frau] :
         {std::pair{Anton, Anna}, {Bernd, Berta}, {Dieter, Dora}, {Carl, Doris}, {Carl, Frieda}}) {
      TEheRec m;
      m.Mann = mann;
      m.Frau = frau;
      db().insertMarriage(m);
    }
    tx->Commit();
  }

  // What person 2 is to person 1 and person 1 to person 2, as the sentences say it.
  std::pair<std::string, std::string> Names(int id1, int id2, const TRelationRules& rules) {
    TRecordedRun run;
    const TRelationshipQuery q{id1, id2, db().personText(id1), db().personText(id2), true};
    const TRelationshipText text = FindRelationship(db(), q, rules, run);
    EXPECT_EQ(text.result.size(), 3u);
    if (text.result.size() != 3u) return {};
    const auto name = [](const std::string& line, const std::string& subject, const std::string& object) {
      const std::string head = subject + " ist ", tail = " von " + object;
      EXPECT_TRUE(line.starts_with(head) && line.ends_with(tail)) << line;
      return line.substr(head.size(), line.size() - head.size() - tail.size());
    };
    return {name(text.result[0], q.label2, q.label1), name(text.result[2], q.label1, q.label2)};
  }
};

struct TKinCase {
  int person1, person2;
  const char* name2;  // what person 2 is to person 1
  const char* name1;  // what person 1 is to person 2
};

std::string KinCaseName(const ::testing::TestParamInfo<TKinCase>& info) {
  return std::string(kNames[info.param.person1]) + "_" + kNames[info.param.person2];
}

class KinshipNamesTableTest : public KinshipNamesTest, public ::testing::WithParamInterface<TKinCase> {};

TEST_P(KinshipNamesTableTest, NamesBothWays) {
  const TKinCase& c = GetParam();
  const auto [name2, name1] = Names(c.person1, c.person2, ParseRelationRules(DefaultRelationNameLines()));
  EXPECT_EQ(name2, c.name2);
  EXPECT_EQ(name1, c.name1);
}

INSTANTIATE_TEST_SUITE_P(
    Family, KinshipNamesTableTest,
    ::testing::Values(
        // Emil, Carl, Bernd, Anton, Georg: "Sohn von Vater von Vater von
        // Vater" folds to "Sohn von Ur-Grossvater"; back, "Sohn von Sohn von
        // Sohn von Vater" is the son of a nephew.
        TKinCase{Emil, Georg, "Grossonkel", "Grossneffe"}, TKinCase{Ida, Greta, "Grosstante", "Grossnichte"},
        // One generation further: "Sohn von 2xUr-Grossvater".
        TKinCase{Jonas, Georg, "Ur-Grossonkel", "Ur-Grossneffe"},
        // Gustav is the cousin of Emil's father and of Clara.
        TKinCase{Emil, Gustav, "Onkel,2.Grades", "Neffe,2.Grades"}, TKinCase{Clara, Gustav, "Cousin", "Cousine"},
        TKinCase{Carl, Hugo, "Neffe,2.Grades", "Onkel,2.Grades"},
        TKinCase{Clara, Hanna, "Nichte,2.Grades", "Tante,2.Grades"},
        TKinCase{Emil, Hugo, "Cousin,2.Grades", "Cousin,2.Grades"},
        // In-laws: the partner's parents, the child's partner, the partner's
        // brother and the sibling's partner.
        TKinCase{Carl, Dieter, "Schwiegervater", "Schwiegersohn"},
        TKinCase{Doris, Berta, "Schwiegermutter", "Schwiegertochter"}, TKinCase{Carl, Dirk, "Schwager", "Schwager"},
        TKinCase{Doris, Kurt, "Schwager", "Schwägerin"}, TKinCase{Dora, Carl, "Schwiegersohn", "Schwiegermutter"},
        // Siblings: full, with one parent unknown, and half through either parent.
        TKinCase{Carl, Kurt, "Bruder", "Bruder"}, TKinCase{Hugo, Hanna, "Schwester", "Bruder"},
        TKinCase{Emil, Ida, "Halbschwester", "Halbbruder"}, TKinCase{Fanny, Ida, "Halbschwester", "Halbschwester"},
        // The half brother's son: "Sohn von Halbbruder"; back "Halbschwester von Vater".
        TKinCase{Ida, Jonas, "Halbneffe", "Halbtante"},
        // Children of half siblings, the half sibling in the middle of the
        // path: "Tochter von Halbschwester von Vater" gives "Halbnichte von
        // Vater" (the niece rule stands first); back, "Sohn von Halbbruder von
        // Mutter" gives "Halbneffe von Mutter".
        TKinCase{Jonas, Lena, "Halbcousine", "Halbcousin"},
        // Step relatives: Emil, Carl, Frieda, Fanny.
        TKinCase{Emil, Frieda, "Stiefmutter", "Stiefsohn"}, TKinCase{Fanny, Carl, "Stiefvater", "Stieftochter"},
        TKinCase{Emil, Fanny, "Stiefschwester", "Stiefbruder"}),
    KinCaseName);

TEST_F(KinshipNamesTest, TheUsersRulesStillDecide) {
  // The half sibling word reaches the user's rules like the base words.
  const TRelationRules rules = ParseRelationRules({"Halbschwester = Schwester", "Sohn von Vater = Bruder"});
  EXPECT_EQ(Names(Emil, Ida, rules), (std::pair<std::string, std::string>{"Schwester", "Halbbruder"}));
  // Without rules the phrase shows the path, the half sibling in one word.
  EXPECT_EQ(Names(Ida, Jonas, {}),
            (std::pair<std::string, std::string>{"Sohn von Halbbruder", "Halbschwester von Vater"}));
  // Full siblings keep their two words.
  EXPECT_EQ(Names(Carl, Kurt, {}), (std::pair<std::string, std::string>{"Sohn von Vater", "Sohn von Vater"}));
}

}  // namespace

namespace {

// German has one word for some relatives through two marriages or a
// step-parent, and an aunt's husband beyond the first degree is an uncle by
// marriage only. Added to the family: Emil marries Erika, daughter of Egon;
// Clara marries Max.
TEST_F(KinshipNamesTest, RelativesThroughMarriagesByTheirOwnWord) {
  const auto add = [this](const char* name, int sex, int vater) {
    TPerson p;
    p.Vorname = name;
    p.Nachname = "Linde";
    p.Geschlecht = sex;
    p.Vater = vater;
    db().insert(p);
    return p.Id;
  };
  const auto marry = [this](int mann, int frau) {
    TEheRec m;
    m.Mann = mann;
    m.Frau = frau;
    db().insertMarriage(m);
  };
  const int egon = add("Egon", sexMale, 0);
  const int erika = add("Erika", sexFemale, egon);
  const int max = add("Max", sexMale, 0);
  marry(Emil, erika);
  marry(max, Clara);
  const TRelationRules rules = ParseRelationRules(DefaultRelationNameLines());
  using Both = std::pair<std::string, std::string>;
  // Frieda is the second wife of Emil's father.
  EXPECT_EQ(Names(erika, Frieda, rules), (Both{"Stiefschwiegermutter", "Stiefschwiegertochter"}));
  // Max is the husband of Doris's husband's sister.
  EXPECT_EQ(Names(Doris, max, rules), (Both{"Schwippschwager", "Schwippschwägerin"}));
  // The fathers of a married couple.
  EXPECT_EQ(Names(Carl, egon, rules), (Both{"Gegenschwiegervater", "Gegenschwiegervater"}));
  // Clara is Hanna's aunt of the second degree.
  EXPECT_EQ(Names(Hanna, max, rules), (Both{"Onkel,2.Grades(angeheiratet)", "Nichte,2.Grades(angeheiratet)"}));
}

// Two lines of 20 generations below one ancestor, A1 to A20 and B1 to B20,
// all men but B20, beside the family. Beyond the default rules' reach a
// blood line is named from the two distances to the common ancestor.
class LongLinesTest : public KinshipNamesTest {
 protected:
  void SetUp() override {
    KinshipNamesTest::SetUp();
    auto tx = db().Transaction();
    TPerson root;
    root.Vorname = "Stamm";
    root.Geschlecht = sexMale;
    db().insert(root);
    for (auto* line : {&a_, &b_}) {
      line->push_back(root.Id);
      for (int k = 1; k <= 20; ++k) {
        TPerson p;
        p.Vorname = (line == &a_ ? "A" : "B") + std::to_string(k);
        p.Geschlecht = line == &b_ && k == 20 ? sexFemale : sexMale;
        p.Vater = line->back();
        db().insert(p);
        line->push_back(p.Id);
      }
    }
    tx->Commit();
  }
  std::vector<int> a_, b_;  // [k]: the k-th generation below the ancestor
};

TEST_F(LongLinesTest, CousinsOfAnyDegreeByTheirDistances) {
  const TRelationRules rules = ParseRelationRules(DefaultRelationNameLines());
  using Both = std::pair<std::string, std::string>;
  // Worked out from the distances: the same generation k below the ancestor
  // are cousins of degree k - 1; g generations apart, the elder is an uncle
  // (g = 1), great-uncle (2), Ur-Grossonkel (3) ... of the degree of the
  // elder's distance. B1, brother of A19's 18th forefather (16xUr-Grossvater),
  // is a 16xUr-Grossonkel.
  EXPECT_EQ(Names(a_[6], b_[6], rules), (Both{"Cousin,5.Grades", "Cousin,5.Grades"}));      // the rules' own
  EXPECT_EQ(Names(a_[13], b_[13], rules), (Both{"Cousin,12.Grades", "Cousin,12.Grades"}));  // beyond them
  EXPECT_EQ(Names(a_[20], b_[20], rules), (Both{"Cousine,19.Grades", "Cousin,19.Grades"}));
  EXPECT_EQ(Names(a_[6], b_[7], rules), (Both{"Neffe,6.Grades", "Onkel,6.Grades"}));
  EXPECT_EQ(Names(a_[13], b_[14], rules), (Both{"Neffe,13.Grades", "Onkel,13.Grades"}));
  EXPECT_EQ(Names(a_[20], b_[18], rules), (Both{"Grossonkel,18.Grades", "Grossneffe,18.Grades"}));
  EXPECT_EQ(Names(a_[19], b_[1], rules), (Both{"16xUr-Grossonkel", "16xUr-Grossneffe"}));
  EXPECT_EQ(Names(a_[20], a_[0], rules), (Both{"18xUr-Grossvater", "18xUr-Enkel"}));
  // Without rules, and with the user's own for near relatives, the words stay.
  EXPECT_EQ(Names(a_[2], b_[2], {}).first, "Sohn von Sohn von Vater von Vater");
  EXPECT_EQ(Names(a_[20], b_[20], {}).first, "Cousine,19.Grades");
}

}  // namespace
