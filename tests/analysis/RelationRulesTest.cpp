// The naming rules: the default lines against the templates they are made
// of, how lines become rules, and the renaming with its order of rules,
// whole-word matching and the bounds that make every renaming end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/RelationRules.h"
#include "tests/core/CaseName.h"
#include "tests/core/RecordedRun.h"

namespace {

// The default file as its templates describe it, built here independently
// of the table in the core.
std::vector<std::string> DefaultsFromTemplates() {
  std::vector<std::string> lines;
  const auto ancestors = [&](const std::string& u, const std::string& v, bool tight) {
    const std::string eq = tight ? "= " : " = ";
    for (const char* line :
         {"{U}Grossvater von Vater{=}{V}Grossvater", "{U}Grossvater von Mutter = {V}Grossvater",
          "{U}Grossmutter von Vater = {V}Grossmutter", "{U}Grossmutter von Mutter = {V}Grossmutter",
          "Vater von {U}Grossvater{=}{V}Grossvater", "Vater von {U}Grossmutter = {V}Grossvater",
          "Mutter von {U}Grossvater = {V}Grossmutter", "Mutter von {U}Grossmutter = {V}Grossmutter"}) {
      std::string s = line;
      for (const auto& [token, value] : {std::pair<std::string, std::string>{"{U}", u}, {"{V}", v}, {"{=}", eq}})
        for (std::size_t at; (at = s.find(token)) != std::string::npos;) s.replace(at, token.size(), value);
      lines.push_back(s);
    }
  };
  const auto descendants = [&](const std::string& u, const std::string& v) {
    for (const std::string& s :
         {u + "Enkel von Sohn = " + v + "Enkel", u + "Enkelin von Sohn = " + v + "Enkelin",
          u + "Enkel von Tochter = " + v + "Enkel", u + "Enkelin von Tochter = " + v + "Enkelin",
          "Sohn von " + u + "Enkel = " + v + "Enkel", "Sohn von " + u + "Enkelin = " + v + "Enkel",
          "Tochter von " + u + "Enkel = " + v + "Enkelin", "Tochter von " + u + "Enkelin = " + v + "Enkelin"})
      lines.push_back(s);
  };
  const auto prefix = [](int n) { return std::to_string(n) + "xUr-"; };
  for (int n = 11; n >= 2; --n) ancestors(prefix(n), prefix(n + 1), true);
  ancestors("Ur-", "2xUr-", false);
  ancestors("", "Ur-", false);
  for (const char* s : {"Vater von Vater = Grossvater", "Vater von Mutter = Grossvater",
                        "Mutter von Vater = Grossmutter", "Mutter von Mutter = Grossmutter"})
    lines.push_back(s);
  for (int n = 11; n >= 2; --n) descendants(prefix(n), prefix(n + 1));
  descendants("Ur-", "2xUr-");
  for (const char* s : {"Enkel von Sohn = Ur-Enkel", "Enkel von Tochter = Ur-Enkel", "Enkelin von Sohn = Ur-Enkelin",
                        "Enkelin von Tochter = Ur-Enkelin", "Sohn von Enkel = Ur-Enkel", "Sohn von Enkelin = Ur-Enkel",
                        "Tochter von Enkel = Ur-Enkelin", "Tochter von Enkelin = Ur-Enkelin", "Sohn von Sohn = Enkel",
                        "Sohn von Tochter = Enkel", "Tochter von Sohn = Enkelin", "Tochter von Tochter = Enkelin"})
    lines.push_back(s);
  for (const char* s : {"Sohn von Mutter = Bruder",
                        "Sohn von Vater = Bruder",
                        "Tochter von Mutter = Schwester",
                        "Tochter von Vater = Schwester",
                        "Schwester von Mutter = Tante",
                        "Schwester von Vater = Tante",
                        "Bruder von Mutter = Onkel",
                        "Bruder von Vater = Onkel",
                        "Tochter von Grossvater = Tante",
                        "Tochter von Grossmutter = Tante",
                        "Sohn von Grossvater = Onkel",
                        "Sohn von Grossmutter = Onkel",
                        "Schwester von Grossmutter = Grosstante",
                        "Schwester von Grossvater = Grosstante",
                        "Bruder von Grossmutter = Grossonkel",
                        "Bruder von Grossvater = Grossonkel",
                        "Sohn von Bruder = Neffe",
                        "Enkelin von Vater = Nichte",
                        "Enkelin von Mutter = Nichte",
                        "Neffe von Ehemann = Neffe",
                        "Neffe von Ehefrau = Neffe",
                        "Nichte von Ehemann = Nichte",
                        "Nichte von Ehefrau = Nichte",
                        "Enkel von Vater = Neffe",
                        "Enkel von Mutter = Neffe",
                        "Enkel von Bruder = Grossneffe",
                        "Enkelin von Schwester = Grossnichte",
                        "Ehemann von Schwester = Schwager",
                        "Ehefrau von Bruder = Schwägerin",
                        "Ehemann von Tante = Onkel",
                        "Ehefrau von Onkel = Tante",
                        "Schwester von Ehemann = Schwägerin",
                        "Bruder von Ehefrau = Schwager",
                        "Enkelin von Grossmutter = Cousine",
                        "Enkelin von Grossvater = Cousine",
                        "Enkel von Grossmutter = Cousin",
                        "Enkel von Grossvater = Cousin"})
    lines.push_back(s);
  for (int n = 1; n <= 7; ++n) {
    const std::string u = n == 1 ? "Ur-" : prefix(n);
    const std::string d = std::to_string(n + 1) + ".Grades";
    for (const std::string& s :
         {u + "Enkelin von " + u + "Grossmutter = Cousine," + d, u + "Enkelin von " + u + "Grossvater = Cousine," + d,
          u + "Enkel von " + u + "Grossmutter = Cousin," + d, u + "Enkel von " + u + "Grossvater = Cousin," + d})
      lines.push_back(s);
  }
  return lines;
}

std::string Translate(const std::string& phrase, const TRelationRules& rules) {
  TRecordedRun run;
  return TranslateRelation(phrase, rules, run);
}

}  // namespace

TEST(RelationRulesTest, FormerDefaultsAreTheTemplatesInOrder) {
  const std::vector<std::string>& lines = FormerRelationNameLines();
  ASSERT_EQ(lines.size(), 265u);
  EXPECT_EQ(lines, DefaultsFromTemplates());
  // Landmarks quoted as they stand, the blank before "=" included.
  EXPECT_EQ(lines[0], "11xUr-Grossvater von Vater= 12xUr-Grossvater");
  EXPECT_EQ(lines[4], "Vater von 11xUr-Grossvater= 12xUr-Grossvater");
  EXPECT_EQ(lines[80], "Ur-Grossvater von Vater = 2xUr-Grossvater");
  EXPECT_EQ(lines[95], "Mutter von Grossmutter = Ur-Grossmutter");
  EXPECT_EQ(lines[237], "Ur-Enkelin von Ur-Grossmutter = Cousine,2.Grades");
  EXPECT_EQ(lines[264], "7xUr-Enkel von 7xUr-Grossvater = Cousin,8.Grades");
}

TEST(RelationRulesTest, DefaultsKeepTheFormerLinesInOrderAndNeverDisagree) {
  const std::vector<std::string>& lines = DefaultRelationNameLines();
  const std::vector<std::string>& former = FormerRelationNameLines();
  std::size_t next = 0;
  for (const std::string& line : lines)
    if (next < former.size() && line == former[next]) ++next;
  EXPECT_EQ(next, former.size());
  // A left side given twice names the same, and a name holds no blank, so
  // that no rule matches inside a name.
  std::map<std::string, std::string> names;
  for (const TRelationTranslation& rule : ParseRelationRules(lines)) {
    const auto [it, fresh] = names.emplace(rule.FromText, rule.ToText);
    EXPECT_EQ(it->second, rule.ToText) << rule.FromText;
    EXPECT_EQ(rule.ToText.find(' ', 1), rule.ToText.size() - 1) << rule.ToText;
  }
}

TEST(RelationRulesTest, LinesWithoutEqualsArePassedOverAndSidesAreTrimmed) {
  const TRelationRules rules =
      ParseRelationRules({"Vater von Vater= Grossvater", "", "kein Gleichheitszeichen", "  Sohn von Bruder   =Neffe  ",
                          "Bruder von Ehefrau = Schwager = falsch", "\tTochter von Vater\t=\tSchwester\t"});
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_EQ(rules[0].FromText, " Vater von Vater ");
  EXPECT_EQ(rules[0].ToText, " Grossvater ");
  EXPECT_EQ(rules[1].FromText, " Sohn von Bruder ");
  EXPECT_EQ(rules[1].ToText, " Neffe ");
  // The first "=" splits.
  EXPECT_EQ(rules[2].FromText, " Bruder von Ehefrau ");
  EXPECT_EQ(rules[2].ToText, " Schwager = falsch ");
  EXPECT_EQ(rules[3].FromText, " Tochter von Vater ");
  EXPECT_EQ(rules[3].ToText, " Schwester ");
}

struct TRenaming {
  const char* phrase;
  const char* name;
};

class DefaultRenamingTest : public ::testing::TestWithParam<TRenaming> {};

// Worked through the default rules by hand: in each round the first rule of
// the file that occurs replaces its first occurrence.
TEST_P(DefaultRenamingTest, GivesTheName) {
  const TRelationRules rules = ParseRelationRules(DefaultRelationNameLines());
  EXPECT_EQ(Translate(GetParam().phrase, rules), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    RelationRulesTest, DefaultRenamingTest,
    ::testing::Values(
        // Vater von Vater -> Grossvater, then Sohn von Grossvater -> Onkel.
        TRenaming{" Sohn von Vater von Vater ", " Onkel "},
        // Sohn von Sohn -> Enkel, then Enkel von Vater -> Neffe.
        TRenaming{" Sohn von Sohn von Vater ", " Neffe "},
        // No rule for a single word.
        TRenaming{" Vater ", " Vater "},
        // A brother's granddaughter: Sohn von Vater -> Bruder, Sohn von
        // Bruder -> Neffe, Tochter von Neffe -> Grossnichte.
        TRenaming{" Tochter von Sohn von Sohn von Vater ", " Grossnichte "},
        // A cousin's granddaughter: Vater von Mutter -> Grossvater, Sohn von
        // Grossvater -> Onkel, Tochter von Onkel -> Cousine, Sohn von Cousine
        // -> Neffe,2.Grades, Tochter von Neffe,2.Grades -> Grossnichte,2.Grades.
        TRenaming{" Tochter von Sohn von Tochter von Sohn von Vater von Mutter ", " Grossnichte,2.Grades "},
        // Beyond the named degrees the phrase stays composed of names:
        // 8th cousin's son (Sohn von Cousin,8.Grades).
        TRenaming{" Sohn von Sohn von Sohn von Sohn von Sohn von Sohn von Sohn von Sohn von Sohn von Sohn von Vater "
                  "von Vater von Vater von Vater von Vater von Vater von Vater von Vater von Vater ",
                  " Sohn von Cousin,8.Grades "},
        // Step relatives fold before the uncle by marriage: the son of an
        // aunt's husband is no cousin.
        TRenaming{" Sohn von Ehemann von Tochter von Vater von Vater ", " Stiefsohn von Tante "},
        TRenaming{" Tochter von Ehefrau von Vater ", " Stiefschwester "},
        TRenaming{" Sohn von Ehemann von Mutter ", " Stiefbruder "},
        // Whole words only: "Grossvater" holds no " Vater ".
        TRenaming{" Sohn von Grossvater ", " Onkel "},
        // Fifteen generations up: the first Vater von Vater becomes the
        // Grossvater that grows to the right; the rules end at 12xUr-.
        TRenaming{" Vater von Vater von Vater von Vater von Vater von Vater von Vater von Vater von Vater von Vater "
                  "von Vater von Vater von Vater von Vater von Vater ",
                  " 12xUr-Grossvater von Vater "},
        // A father's mother first: the thirteen fathers after her grow to an
        // 11xUr-Grossvater, whose mother she is; her father stays unnamed.
        TRenaming{" Vater von Mutter von Vater von Vater von Vater von Vater von Vater von Vater von Vater von Vater "
                  "von Vater von Vater von Vater von Vater von Vater ",
                  " Vater von 12xUr-Grossmutter "},
        // Cousin of the third degree: 2xUr-Enkel von 2xUr-Grossvater.
        TRenaming{" Sohn von Sohn von Sohn von Sohn von Vater von Vater von Vater von Vater ", " Cousin,3.Grades "},
        // In-laws.
        TRenaming{" Ehefrau von Sohn von Vater ", " Schwägerin "},
        TRenaming{" Tochter von Vater von Ehemann ", " Schwägerin "}),
    NameCases(&TRenaming::phrase));

TEST(RelationRulesTest, ARuleThatChangesNothingIsPassedOver) {
  const TRelationRules rules = ParseRelationRules({"Vater = Vater", "Vater = Papa"});
  TRecordedRun run;
  EXPECT_EQ(TranslateRelation(" Vater von Vater ", rules, run), " Papa von Papa ");
  EXPECT_EQ(run.statuses, (std::vector<std::string>{"1 Bezeichnung(en) ersetzt.", "2 Bezeichnung(en) ersetzt."}));
}

TEST(RelationRulesTest, RenamingThatNeverEndsStopsAtItsBounds) {
  {
    // Grows without end: stops once the phrase passes the length bound.
    TRecordedRun run;
    const std::string text = TranslateRelation(" Vater ", ParseRelationRules({"Vater = Vater von Vater"}), run);
    EXPECT_GT(text.size(), kMaxPhraseLength);
    EXPECT_LE(text.size(), kMaxPhraseLength + std::string("von Vater ").size());
    EXPECT_TRUE(text.starts_with(" Vater von Vater von "));
  }
  {
    // Turns in a circle: stops after the round bound, each round counted.
    TRecordedRun run;
    const std::string text = TranslateRelation(" A ", ParseRelationRules({"A = B", "B = A"}), run);
    EXPECT_EQ(text, " A ");  // an even number of rounds
    ASSERT_EQ(run.statuses.size(), static_cast<std::size_t>(kMaxRenamingRounds));
    EXPECT_EQ(run.statuses.back(), std::to_string(kMaxRenamingRounds) + " Bezeichnung(en) ersetzt.");
    EXPECT_EQ(run.eventRuns, kMaxRenamingRounds);
  }
}

TEST(RelationRulesTest, AStopKeepsThePhraseAsFarAsItGot) {
  const TRelationRules rules = ParseRelationRules(DefaultRelationNameLines());
  TRecordedRun run;
  run.cancelAfter = 1;  // the first round runs, the second is stopped
  EXPECT_EQ(TranslateRelation(" Sohn von Vater von Vater ", rules, run), " Sohn von Grossvater ");
  EXPECT_EQ(run.statuses, std::vector<std::string>{"1 Bezeichnung(en) ersetzt."});
}
