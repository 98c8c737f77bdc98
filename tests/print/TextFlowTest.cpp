// Line breaking of the person text renderer on a fixed-metric canvas:
// breaks at blanks, long words, dropped punctuation at a line start, new
// pages at the bottom limit, and narrow columns that must still progress.
#include <gtest/gtest.h>

#include "tests/core/CaseName.h"
#include "tests/print/PrintAreaFixture.h"

namespace {
std::string Clip(const TPrintArea& a) {
  return " clip " + std::to_string(a.left) + "," + std::to_string(a.y) + "-" + std::to_string(a.right) + "," +
         std::to_string(a.bottom);
}
}  // namespace

TEST(TextFlow, LineHeightIsFontHeightTimesOnePointTwo) {
  TPrintAreaFixture f;
  f.Attach();
  EXPECT_EQ(f.printer.LineHeight(), 42);  // 35 * 1.2 = 42
  TCanvasFont big;
  big.sizePt = 20;  // 71 units high: 85.2
  f.canvas.SetFont(big);
  f.Attach();
  EXPECT_EQ(f.printer.LineHeight(), 85);
}

TEST(TextFlow, PhraseBreaksAtTheLastBlankThatFits) {
  TPrintAreaFixture f(200);
  f.Attach();
  f.area.x = 50;  // 15 characters left in the line
  f.printer.PrintWrapped("Eins zwei dreivier fuenf");
  EXPECT_EQ(f.file.text, "Eins zwei \ndreivier fuenf");
  ASSERT_EQ(f.canvas.ops.size(), 2u);
  EXPECT_EQ(f.canvas.ops[0], "text 50,0 Eins zwei  clip 0,0-200,100000");
  EXPECT_EQ(f.canvas.ops[1], "text 0,42 dreivier fuenf clip 0,42-200,100000");
  EXPECT_EQ(f.area.x, 140);
  EXPECT_EQ(f.area.y, 42);
}

TEST(TextFlow, LongWordIsBrokenOnlyAtALineStart) {
  TPrintAreaFixture f(200);
  f.Attach();
  f.area.x = 50;
  // 21 characters: it moves whole to the next line, where it is cut after 20.
  f.printer.PrintWrapped("Donaudampfschifffahrt");
  EXPECT_EQ(f.file.text, "\nDonaudampfschifffahr\nt");
  const std::vector<std::string> expected = {"text 0,42 Donaudampfschifffahr clip 0,42-200,100000",
                                             "text 0,84 t clip 0,84-200,100000"};
  EXPECT_EQ(f.canvas.ops, expected);
}

TEST(TextFlow, BlankAfterAFullLineStaysOnThatLine) {
  TPrintAreaFixture f(200);
  f.Attach();
  // "Hans Muster wohnt in" is exactly 20 characters; its blank goes with it.
  f.printer.PrintWrapped("Hans Muster wohnt in Bern");
  EXPECT_EQ(f.file.text, "Hans Muster wohnt in \nBern");
  EXPECT_EQ(f.area.y, 42);
  EXPECT_EQ(f.area.x, 40);
}

struct TPunctuationCase {
  int attribute;
  int x;
  std::string printed;  // into the text file
};

class PunctuationAtLineStart : public ::testing::TestWithParam<TPunctuationCase> {};

TEST_P(PunctuationAtLineStart, IsDroppedOnlyThere) {
  const TPunctuationCase& c = GetParam();
  TPrintAreaFixture f(200);
  f.Attach();
  f.area.x = c.x;
  f.printer.PrintAttribute(c.attribute, f.area, f.host);
  EXPECT_EQ(f.file.text, c.printed);
  EXPECT_EQ(f.canvas.ops.size(), c.printed.empty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(TextFlow, PunctuationAtLineStart,
                         ::testing::Values(TPunctuationCase{97, 0, ""}, TPunctuationCase{95, 0, ""},
                                           TPunctuationCase{96, 0, ""}, TPunctuationCase{97, 30, ","},
                                           TPunctuationCase{95, 30, ";"}, TPunctuationCase{96, 30, "."},
                                           // ":" has no such rule
                                           TPunctuationCase{94, 0, ":"}),
                         NameCases([](const TPunctuationCase& c) {
                           return "attribute_" + std::to_string(c.attribute) + "_at_x_" + std::to_string(c.x);
                         }));

TEST(TextFlow, FragmentsThatAreOnlyPunctuationAreDroppedAfterABreak) {
  TPrintAreaFixture f(200);
  f.Attach();
  f.printer.PrintFragment("Eintrag");
  f.printer.NewLine();
  f.printer.PrintFragment(",");
  f.printer.PrintFragment(" ");
  f.printer.PrintFragment("Rest");
  f.printer.PrintFragment(",");
  EXPECT_EQ(f.file.text, "Eintrag\nRest,");
}

TEST(TextFlow, BottomLimitStartsANewPageAndPrintingGoesOnAtTheTop) {
  // Lines at 0 and 42 fit; a third at 84 would reach 126, past 120.
  TPrintAreaFixture f(50, 120);
  f.host.top = 10;
  f.Attach();
  f.printer.PrintWrapped("aaaa bbbb cccc");
  EXPECT_EQ(f.host.pages, 1);
  const std::vector<std::string> expected = {"text 0,0 aaaa  clip 0,0-50,120", "text 0,42 bbbb  clip 0,42-50,120",
                                             "text 0,10 cccc clip 0,10-50,120"};
  EXPECT_EQ(f.canvas.ops, expected);
  EXPECT_EQ(f.file.text, "aaaa \nbbbb \ncccc");
  EXPECT_EQ(f.area.y, 10);
  EXPECT_EQ(f.area.x, 40);
}

TEST(TextFlow, FragmentBelowTheBottomLimitGoesToTheNextPageFirst) {
  TPrintAreaFixture f(200, 120);
  f.host.top = 5;
  f.Attach();
  f.area.y = 100;
  f.area.x = 30;
  f.printer.PrintFragment("Seite");
  EXPECT_EQ(f.host.pages, 1);
  ASSERT_EQ(f.canvas.ops.size(), 1u);
  EXPECT_EQ(f.canvas.ops[0], "text 0,5 Seite" + Clip(f.area));
}

TEST(TextFlow, BreakLineOnlyAwayFromTheLeftEdge) {
  TPrintAreaFixture f(200);
  f.area.left = 20;
  f.area.x = 20;
  f.Attach();
  f.printer.BreakLine();
  EXPECT_EQ(f.area.y, 0);
  EXPECT_EQ(f.file.text, "");
  f.area.x = 21;
  f.printer.BreakLine();
  EXPECT_EQ(f.area.y, 42);
  EXPECT_EQ(f.area.x, 20);
  EXPECT_EQ(f.file.text, "\n");
}

TEST(TextFlow, FitPrefixCountsCharactersNotBytes) {
  TPrintAreaFixture f(200);
  f.Attach();
  EXPECT_EQ(f.printer.FitPrefix("Müller", 60), "Müller");
  EXPECT_EQ(f.printer.FitPrefix("Müller", 59), "Mülle");
  EXPECT_EQ(f.printer.FitPrefix("Müller", 25), "Mü");
  EXPECT_EQ(f.printer.FitPrefix("Müller", 9), "");
}

TEST(TextFlow, TakeLinePieceAndCutAtBlank) {
  TPrintAreaFixture f(200);
  f.Attach();
  std::string text = "ab cd ef";
  EXPECT_EQ(f.printer.TakeLinePiece(text, 40), "ab ");  // "ab c" would split "cd"
  EXPECT_EQ(text, "cd ef");
  EXPECT_EQ(f.printer.TakeLinePiece(text, 20), "cd ");  // the blank after a full piece goes with it
  EXPECT_EQ(text, "ef");
  f.area.x = 10;
  EXPECT_EQ(f.printer.CutAtBlank("abc"), "");  // moves to the next line
  f.area.x = 0;
  EXPECT_EQ(f.printer.CutAtBlank("abc"), "abc");
  EXPECT_EQ(f.printer.CutAtBlank("a\tbc"), "a\t");
}

// A column narrower than one character used to take nothing at the left
// edge, so the text never got shorter and pages followed without end.
TEST(TextFlow, NarrowColumnPrintsOneCharacterALineAndEnds) {
  TPrintAreaFixture f(5, 1000);
  f.Attach();
  f.printer.PrintWrapped("abc");
  EXPECT_EQ(f.host.pages, 0);
  const std::vector<std::string> expected = {"text 0,0 a clip 0,0-5,1000", "text 0,42 b clip 0,42-5,1000",
                                             "text 0,84 c clip 0,84-5,1000"};
  EXPECT_EQ(f.canvas.ops, expected);
  EXPECT_EQ(f.file.text, "a\nb\nc");
}

TEST(TextFlow, DeepIndentationStillEnds) {
  TPrintAreaFixture f(200, 200);
  f.area.left = 195;
  f.area.x = 195;
  f.Attach();
  f.printer.PrintWrapped("Weit eingerückt");
  // The blank is a fragment of its own at the line start and is dropped.
  EXPECT_EQ(f.file.text, "W\ne\ni\nt\n\ne\ni\nn\ng\ne\nr\nü\nc\nk\nt");
  EXPECT_GT(f.host.pages, 0);
}
