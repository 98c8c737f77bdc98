// Case names must be valid and unique, or gtest aborts the whole executable.
#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CaseName, KeepsLettersDigitsAndUnderscores) { EXPECT_EQ(CaseName("Ansel_combining2"), "Ansel_combining2"); }

TEST(CaseName, TurnsEveryOtherCharacterIntoOneUnderscore) {
  EXPECT_EQ(CaseName("31.02.1900"), "31_02_1900");
  EXPECT_EQ(CaseName(" 12 "), "_12_");
  EXPECT_EQ(CaseName("<a href=\"x\">"), "_a_href__x__");
  EXPECT_EQ(CaseName("\xC5\x81\xC3\xB3"
                     "d\xC5\xBA"),
            "__d_");                           // Łódź
  EXPECT_EQ(CaseName("M\xFCller"), "M_ller");  // a Latin-1 byte
}

TEST(CaseName, SpellsGermanLettersAndSignsOut) {
  EXPECT_EQ(CaseName("Äpfel größer Übel"), "Aepfel_groesser_Uebel");
  EXPECT_EQ(CaseName("-2"), "minus2");
  EXPECT_EQ(CaseName("n = +3"), "n___plus3");
  EXPECT_EQ(CaseName("n_-3"), "n_minus3");
  EXPECT_EQ(CaseName("Muster-Huber 1900-1910"), "Muster_Huber_1900_1910");
  EXPECT_EQ(CaseName("-"), "_");
}

TEST(CaseName, GivesEmptyTextsAName) {
  EXPECT_EQ(CaseName(""), "empty");
  EXPECT_EQ(CaseName("\x81"), "_");
}

struct TNamed {
  std::string name;
};

// Names what the generator gives the cases, asking twice as gtest does for
// a suite of two tests.
template <class Generator>
std::vector<std::string> Names(const Generator& generator, const std::vector<TNamed>& cases) {
  std::vector<std::string> names;
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < cases.size(); ++i)
      names.push_back(generator(testing::TestParamInfo<TNamed>(cases[i], i)));
  return names;
}

TEST(NameCases, NamesByAMemberOrAFunction) {
  const std::vector<TNamed> cases{{"a b"}, {"ü"}};
  EXPECT_EQ(Names(NameCases(&TNamed::name), cases), (std::vector<std::string>{"a_b", "ue", "a_b", "ue"}));
  EXPECT_EQ(Names(NameCases([](const TNamed& c) { return "x" + c.name; }), cases),
            (std::vector<std::string>{"xa_b", "xue", "xa_b", "xue"}));
}

TEST(NameCases, AppendsTheIndexToANameTakenBefore) {
  const std::vector<TNamed> cases{{"1.5"}, {"1,5"}, {"2"}, {"1 5"}};
  // A generator of its own: each keeps the names it gave.
  EXPECT_EQ(Names(NameCases([](const TNamed& c) { return c.name; }), cases),
            (std::vector<std::string>{"1_5", "1_5_1", "2", "1_5_3", "1_5", "1_5_1", "2", "1_5_3"}));
}

}  // namespace
