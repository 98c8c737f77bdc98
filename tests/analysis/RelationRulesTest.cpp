// The naming rules: the former default lines against names worked out by
// hand, how lines become rules, and the renaming with its order of rules,
// whole-word matching and the bounds that make every renaming end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/RelationRules.h"
#include "tests/core/CaseName.h"
#include "tests/core/RecordedRun.h"

namespace {

struct TRenaming {
  const char* phrase;
  const char* name;
};

std::string Translate(const std::string& phrase, const TRelationRules& rules) {
  TRecordedRun run;
  return TranslateRelation(phrase, rules, run);
}

}  // namespace

TEST(RelationRulesTest, FormerDefaultsAreQuotedAsTheyStand) {
  const std::vector<std::string>& lines = FormerRelationNameLines();
  ASSERT_EQ(lines.size(), 265u);
  // Landmarks quoted from the former file, a missing blank before "="
  // included: a user's file is compared with them line by line.
  EXPECT_EQ(lines[0], "11xUr-Grossvater von Vater= 12xUr-Grossvater");
  EXPECT_EQ(lines[4], "Vater von 11xUr-Grossvater= 12xUr-Grossvater");
  EXPECT_EQ(lines[80], "Ur-Grossvater von Vater = 2xUr-Grossvater");
  EXPECT_EQ(lines[95], "Mutter von Grossmutter = Ur-Grossmutter");
  EXPECT_EQ(lines[237], "Ur-Enkelin von Ur-Grossmutter = Cousine,2.Grades");
  EXPECT_EQ(lines[264], "7xUr-Enkel von 7xUr-Grossvater = Cousin,8.Grades");
}

class FormerRenamingTest : public ::testing::TestWithParam<TRenaming> {};

// The former rules alone, worked through by hand: in each round the first
// rule of the file that occurs replaces its first occurrence. The file lists
// the ancestors first (the far ones before the near ones), then the
// descendants, then siblings, uncles, nephews and in-laws, last the cousins
// of higher degrees.
TEST_P(FormerRenamingTest, GivesTheName) {
  const TRelationRules rules = ParseRelationRules(FormerRelationNameLines());
  EXPECT_EQ(Translate(GetParam().phrase, rules), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    RelationRulesTest, FormerRenamingTest,
    ::testing::Values(
        // The mother's father.
        TRenaming{" Vater von Mutter ", " Grossvater "},
        // Vater von Vater -> Grossvater, Mutter von Grossvater -> Ur-Grossmutter.
        TRenaming{" Mutter von Vater von Vater ", " Ur-Grossmutter "},
        // Vater von Mutter comes before Mutter von Mutter; then Grossvater
        // von Mutter -> Ur-Grossvater.
        TRenaming{" Vater von Mutter von Mutter ", " Ur-Grossvater "},
        // Five fathers: Grossvater, Ur-Grossvater, 2xUr-, 3xUr-Grossvater.
        TRenaming{" Vater von Vater von Vater von Vater von Vater ", " 3xUr-Grossvater "},
        TRenaming{" Sohn von Tochter ", " Enkel "},
        // Sohn von Sohn -> Enkel, Tochter von Enkel -> Ur-Enkelin.
        TRenaming{" Tochter von Sohn von Sohn ", " Ur-Enkelin "},
        TRenaming{" Tochter von Vater ", " Schwester "},
        // Vater von Mutter -> Grossvater, Sohn von Grossvater -> Onkel.
        TRenaming{" Sohn von Vater von Mutter ", " Onkel "},
        // Mutter von Vater -> Grossmutter, Tochter von Grossmutter -> Tante.
        TRenaming{" Tochter von Mutter von Vater ", " Tante "},
        // The descendants come first: Tochter von Sohn -> Enkelin, Enkelin
        // von Vater -> Nichte.
        TRenaming{" Tochter von Sohn von Vater ", " Nichte "},
        // A brother's grandson: the descendants fold to Ur-Enkel von Vater,
        // for which the former file has no rule.
        TRenaming{" Sohn von Sohn von Sohn von Vater ", " Ur-Enkel von Vater "},
        // Vater von Vater -> Grossvater, Tochter von Sohn -> Enkelin, Enkelin
        // von Grossvater -> Cousine.
        TRenaming{" Tochter von Sohn von Vater von Vater ", " Cousine "},
        // Grossvater, Ur-Grossvater; Sohn von Sohn -> Enkel, Enkel von Sohn
        // -> Ur-Enkel; Ur-Enkel von Ur-Grossvater -> Cousin,2.Grades.
        TRenaming{" Sohn von Sohn von Sohn von Vater von Vater von Vater ", " Cousin,2.Grades "},
        // Grossvater, Mutter von Grossvater -> Ur-Grossmutter (before Vater
        // von Mutter), Vater von Ur-Grossmutter -> 2xUr-Grossvater; Enkel,
        // Ur-Enkel, Tochter von Ur-Enkel -> 2xUr-Enkelin; 2xUr-Enkelin von
        // 2xUr-Grossvater -> Cousine,3.Grades.
        TRenaming{" Tochter von Sohn von Sohn von Sohn von Vater von Mutter von Vater von Vater ",
                  " Cousine,3.Grades "},
        // In-laws: Tochter von Vater -> Schwester, Ehemann von Schwester -> Schwager.
        TRenaming{" Ehemann von Tochter von Vater ", " Schwager "},
        TRenaming{" Ehefrau von Sohn von Mutter ", " Schwägerin "},
        TRenaming{" Tochter von Vater von Ehemann ", " Schwägerin "},
        // Grossvater, Sohn von Grossvater -> Onkel, Ehefrau von Onkel -> Tante.
        TRenaming{" Ehefrau von Sohn von Vater von Vater ", " Tante "}),
    NameCases(&TRenaming::phrase));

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
