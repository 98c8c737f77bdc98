// The tree lists on fixed-metric pages: connectors, the vertical lines of
// generations carried across page breaks, numbering, and the faults of
// deep, collapsing and cyclic trees.
//
// Geometry (worked out by hand, as in the print frame's tests): the body of
// an A4 page runs from 100 to 2000 across and 264 to 2706 down; the box
// margin is 20, a line 38 units (9 pt data font, 16 units a character).
// An indentation of 4 mm is 40 units, so the connector's radius is 20 and
// the gap between entries max(20, 2 * 20) = 40. An entry of a name line
// only is 20 + 38 + 20 = 78 units high.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Configuration.h"
#include "print/AncestorListPrinter.h"
#include "tests/core/CaseName.h"
#include "tests/print/ListFixture.h"

namespace {

// Entries show the comment only (attribute 21): a name line and one line
// per comment line.
class TreeListLayout : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    Config->DruckBaumList.Attribut = {"21"};
  }
};

TEST_F(TreeListLayout, AncestorsWithLimitTwoAreProbandFatherAndMotherJoinedByOneLine) {
  Config->DruckBaumList.maxGen = 2;
  const int gf = Insert({"Opa"});
  const int f = Insert({"Vater", "Muster", 0, gf});
  const int m = Insert({"Mutter", "Huber", 1});
  const int p = Insert({"Kind", "Muster", 0, f, m});
  Print("vorfahrenliste", {p});
  ASSERT_EQ(pages->pages, 1);
  // Proband 264..342; father 382..460 (text top 402); mother 500..578 (520).
  const std::vector<std::string> rects = Ops(1, "rect ");
  ASSERT_EQ(rects.size(), 3u);  // the grandfather is beyond the limit
  EXPECT_EQ(rects[0], "rect 100,264-2000,342");
  EXPECT_EQ(rects[1], "rect 140,382-2000,460");
  EXPECT_EQ(rects[2], "rect 140,500-2000,578");
  // The line of generation 2 stands at 100 + r; each connector runs down
  // from the proband's bottom to r above the text top, then bends right.
  const std::vector<std::string> lines = Ops(1, "line 120,");
  EXPECT_EQ(lines, (std::vector<std::string>{"line 120,342-120,382", "line 120,342-120,500"}));
  EXPECT_EQ(Ops(1, "arc "),
            (std::vector<std::string>{"arc 120,362-160,402 120,382 140,402", "arc 120,480-160,520 120,500 140,520"}));
  const std::vector<std::string> texts = Texts(1);
  EXPECT_TRUE(Has(texts, "1) Kind Muster"));
  EXPECT_TRUE(Has(texts, "2) Vater Muster"));
  EXPECT_TRUE(Has(texts, "3) Mutter Huber"));
  EXPECT_TRUE(Has(texts, "Vorfahrenliste " + db().getPerson(p)->listText()));
}

TEST_F(TreeListLayout, AProbandWithoutParentsIsOneEntryWithTheStartNumber) {
  const int p = Insert({"Allein"});
  Print("vorfahrenliste", {p});
  EXPECT_EQ(Ops(1, "rect ").size(), 1u);
  EXPECT_TRUE(Ops(1, "arc ").empty());
  EXPECT_TRUE(Has(Texts(1), "1) Allein Muster"));
}

// A proband of 57 comment lines fills page 1 down to 2508 (264 + 20 +
// 58 * 38 + 20 + ... = 2508); the father then stands at 2548..2626 and his
// father's text would begin at 2686, with no room for a line above 2686.
TEST_F(TreeListLayout, AnEntryOfGenerationThreeOnANewPageCarriesTheRunningLinesOver) {
  std::vector<std::string> comment;
  for (int i = 0; i < 57; ++i) comment.push_back("z" + std::to_string(i));
  const int ff = Insert({"Grossvater"});
  const int fm = Insert({"Grossmutter", "Muster", 1});
  const int f = Insert({"Vater", "Muster", 0, ff, fm});
  const int m = Insert({"Mutter", "Huber", 1});
  const int p = Insert({"Kind", "Muster", 0, f, m, "0000.00.00", comment});
  Print("vorfahrenliste", {p});
  ASSERT_EQ(pages->pages, 2);
  const std::vector<std::string> first = pages->PageOps(1);
  EXPECT_TRUE(Has(first, "rect 100,264-2000,2508"));
  EXPECT_TRUE(Has(first, "rect 140,2548-2000,2626"));
  // Generation 2 (the mother is to come) and 3 (the grandmother is to
  // come) run down to the bottom of the body.
  EXPECT_TRUE(Has(first, "line 120,2508-120,2706"));
  EXPECT_TRUE(Has(first, "line 160,2626-160,2706"));
  const std::vector<std::string> second = pages->PageOps(2);
  // The grandfather at the top with a closed frame; his connector starts at
  // the page's top, so only its arc is left to draw.
  EXPECT_TRUE(Has(second, "rect 180,264-2000,342"));
  EXPECT_TRUE(Has(second, "arc 160,244-200,284 160,264 180,284"));
  // The grandmother (382..460) and the mother (500..578): their lines start
  // again at the page's top.
  EXPECT_TRUE(Has(second, "line 160,264-160,382"));
  EXPECT_TRUE(Has(second, "rect 180,382-2000,460"));
  EXPECT_TRUE(Has(second, "line 120,264-120,500"));
  EXPECT_TRUE(Has(second, "rect 140,500-2000,578"));
  // The continuation page is titled after the proband.
  EXPECT_TRUE(Has(Texts(2), "Vorfahrenliste " + db().getPerson(p)->listText()));
  EXPECT_TRUE(Has(Texts(2), "4) Grossvater Muster"));
  EXPECT_TRUE(Has(Texts(2), "5) Grossmutter Muster"));
  EXPECT_TRUE(Has(Texts(2), "3) Mutter Huber"));
}

// The father's own entry breaks across the page while the mother is still
// to come: the line of generation 2 runs to the bottom and starts again at
// the top, and the father's frame is open at the break.
TEST_F(TreeListLayout, AnEntryBrokenAcrossThePageKeepsTheLineOfItsGenerationRunning) {
  std::vector<std::string> pComment, fComment;
  for (int i = 0; i < 55; ++i) pComment.push_back("p" + std::to_string(i));
  for (int i = 0; i < 10; ++i) fComment.push_back("f" + std::to_string(i));
  const int f = Insert({"Vater", "Muster", 0, 0, 0, "0000.00.00", fComment});
  const int m = Insert({"Mutter", "Huber", 1});
  const int p = Insert({"Kind", "Muster", 0, f, m, "0000.00.00", pComment});
  Print("vorfahrenliste", {p});
  ASSERT_EQ(pages->pages, 2);
  // The proband ends at 264 + 20 + 56 * 38 + 20 = 2432; the father's
  // frame starts at 2472 and is open at the bottom.
  const std::vector<std::string> first = pages->PageOps(1);
  EXPECT_TRUE(Has(first, "polyline 140,2706 140,2472 2000,2472 2000,2706"));
  EXPECT_TRUE(Has(first, "line 120,2432-120,2706"));
  const std::vector<std::string> second = pages->PageOps(2);
  EXPECT_TRUE(std::any_of(second.begin(), second.end(),
                          [](const std::string& op) { return op.rfind("polyline 140,264 140,", 0) == 0; }));
  // The mother's connector starts at the top of page 2.
  EXPECT_TRUE(std::any_of(second.begin(), second.end(),
                          [](const std::string& op) { return op.rfind("line 120,264-120,", 0) == 0; }));
}

TEST_F(TreeListLayout, TwoProbandsBeginOnPagesOfTheirOwn) {
  const int a = Insert({"Anna", "Muster", 1});
  const int b = Insert({"Bert", "Huber"});
  Print("vorfahrenliste", {a, b});
  ASSERT_EQ(pages->pages, 2);
  EXPECT_TRUE(Has(Texts(1), "Vorfahrenliste " + db().getPerson(a)->listText()));
  EXPECT_TRUE(Has(Texts(2), "Vorfahrenliste " + db().getPerson(b)->listText()));
  EXPECT_TRUE(Has(Texts(2), "1) Bert Huber"));
  EXPECT_TRUE(Has(Ops(2, "rect "), "rect 100,264-2000,342"));
}

TEST_F(TreeListLayout, FatherLineLeavesMothersOutAndEndsWithAnUnknownFather) {
  const int gm = Insert({"Oma", "Muster", 1});
  const int f = Insert({"Vater", "Muster", 0, 0, gm});
  const int m = Insert({"Mutter", "Huber", 1});
  const int p = Insert({"Kind", "Muster", 0, f, m});
  Print("vaterlinie", {p});
  const std::vector<std::string> texts = Texts(1);
  EXPECT_TRUE(Has(texts, "1) Kind Muster"));
  EXPECT_TRUE(Has(texts, "2) Vater Muster"));
  EXPECT_EQ(Ops(1, "rect ").size(), 2u);
  EXPECT_TRUE(Has(texts, "Stammlinie " + db().getPerson(p)->listText()));

  Print("vaterlinie", {m});
  EXPECT_EQ(Ops(1, "rect ").size(), 1u);
}

// Children of the proband are numbered 1, 2, ... (empty start number); a
// child without children ends its branch and its sibling follows below.
TEST_F(TreeListLayout, DescendantsAreNumberedByTheirPathAndSiblingsShareTheirLine) {
  const int p = Insert({"Stamm"});
  const int a = Insert({"Anton", "Muster", 0, p, 0, "1900.01.01"});
  const int b = Insert({"Berta", "Muster", 1, p, 0, "1902.01.01"});
  Insert({"Anna", "Muster", 1, a, 0, "1925.01.01"});
  Print("nachkommenliste", {p});
  const std::vector<std::string> texts = Texts(1);
  EXPECT_TRUE(Has(texts, "Stamm Muster"));
  EXPECT_TRUE(Has(texts, "1) Anton Muster"));
  EXPECT_TRUE(Has(texts, "1.1) Anna Muster"));
  EXPECT_TRUE(Has(texts, "2) Berta Muster"));
  // Stamm 264..342, Anton 382..460, Anna 500..578, Berta 618..696.
  EXPECT_EQ(Ops(1, "rect "), (std::vector<std::string>{"rect 100,264-2000,342", "rect 140,382-2000,460",
                                                       "rect 180,500-2000,578", "rect 140,618-2000,696"}));
  // Berta's connector runs from Stamm's bottom past Anton's branch.
  EXPECT_TRUE(Has(Ops(1, "line "), "line 120,342-120,618"));
  EXPECT_TRUE(Has(Ops(1, "line "), "line 160,460-160,500"));
  (void)b;
}

struct TNumbering {
  const char* start;        // option 10
  const char* expected[4];  // proband, child 1, grandchild, child 2
};

class DescendantNumbering : public TreeListLayout, public ::testing::WithParamInterface<TNumbering> {};

TEST_P(DescendantNumbering, JoinsTheStartTextAndThePath) {
  Config->SetOption(10, GetParam().start);
  const int p = Insert({"Stamm"});
  const int a = Insert({"Anton", "Muster", 0, p, 0, "1900.01.01"});
  Insert({"Berta", "Muster", 1, p, 0, "1902.01.01"});
  Insert({"Anna", "Muster", 1, a, 0, "1925.01.01"});
  Print("nachkommenliste", {p});
  const std::vector<std::string> texts = Texts(1);
  const char* names[] = {"Stamm Muster", "Anton Muster", "Anna Muster", "Berta Muster"};
  for (int i = 0; i < 4; ++i) {
    const std::string e = GetParam().expected[i];
    EXPECT_TRUE(Has(texts, e.empty() ? names[i] : e + ") " + names[i])) << e;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, DescendantNumbering,
    ::testing::Values(TNumbering{"", {"", "1", "1.1", "2"}}, TNumbering{"1", {"1", "1.1", "1.1.1", "1.2"}},
                      TNumbering{"IV", {"IV", "IV.1", "IV.1.1", "IV.2"}}),
    NameCases([](const TNumbering& c) { return std::string("start_") + (*c.start ? c.start : "none"); }));

TEST_F(TreeListLayout, WithoutNumberingTreeEntriesHaveNoHeading) {
  Config->DruckBaumList.numerieren = false;
  const int f = Insert({"Vater"});
  const int p = Insert({"Kind", "Muster", 0, f});
  Print("vorfahrenliste", {p});
  EXPECT_TRUE(Has(Texts(1), "Kind Muster"));
  EXPECT_TRUE(Has(Texts(1), "Vater Muster"));
}

struct TStart {
  const char* option;
  std::uint64_t number;
};

class AncestorStartNumber : public ListTest, public ::testing::WithParamInterface<TStart> {};

TEST_P(AncestorStartNumber, ReadsOptionTen) {
  Config->SetOption(10, GetParam().option);
  EXPECT_EQ(TAncestorListPrinter::StartNumber(*Config), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Texts, AncestorStartNumber,
                         ::testing::Values(TStart{"", 1}, TStart{"1", 1}, TStart{"5", 5}, TStart{" 7 ", 7},
                                           TStart{"abc", 1}, TStart{"12x", 1}, TStart{"-3", 1}, TStart{"0", 0},
                                           TStart{"4611686018427387904", 4611686018427387904ull},
                                           TStart{"4611686018427387905", 0}, TStart{"99999999999999999999999", 0}),
                         NameCases([](const TStart& c) { return "text_" + CaseName(c.option); }));

TEST(AncestorNumbers, ParentNumbersStopPastTwoToTheSixtyTwo) {
  EXPECT_EQ(TAncestorListPrinter::ParentNumber(1, 0), 2u);
  EXPECT_EQ(TAncestorListPrinter::ParentNumber(1, 1), 3u);
  EXPECT_EQ(TAncestorListPrinter::ParentNumber(0, 1), 0u);
  const std::uint64_t half = std::uint64_t{1} << 61;
  EXPECT_EQ(TAncestorListPrinter::ParentNumber(half, 0), std::uint64_t{1} << 62);
  EXPECT_EQ(TAncestorListPrinter::ParentNumber(half, 1), 0u);  // 2^62 + 1
  EXPECT_EQ(TAncestorListPrinter::ParentNumber(std::uint64_t{1} << 62, 0), 0u);
  EXPECT_EQ(TAncestorListPrinter::ParentNumber(~std::uint64_t{0}, 1), 0u);
}

TEST_F(TreeListLayout, NumbersPastTwoToTheSixtyTwoAreNotPrinted) {
  Config->SetOption(10, "2305843009213693952");  // 2^61
  const int gf = Insert({"Urahn"});
  const int gm = Insert({"Urahnin", "Muster", 1});
  const int f = Insert({"Vater", "Muster", 0, gf, gm});
  const int m = Insert({"Mutter", "Huber", 1});
  const int p = Insert({"Kind", "Muster", 0, f, m});
  Print("vorfahrenliste", {p});
  const std::vector<std::string> texts = Texts(1);
  EXPECT_TRUE(Has(texts, "2305843009213693952) Kind Muster"));
  EXPECT_TRUE(Has(texts, "4611686018427387904) Vater Muster"));
  EXPECT_TRUE(Has(texts, "Mutter Huber"));  // 2^62 + 1
  EXPECT_TRUE(Has(texts, "Urahn Muster"));
  EXPECT_TRUE(Has(texts, "Urahnin Muster"));
  EXPECT_EQ(Ops(1, "rect ").size(), 5u);
}

// A chain of 55 fathers with the limit 60: 50 generations are printed.
// Entries are indented while at least 40 mm (400 units) of text remain
// beside the box margins: up to the box left 1540 (2000 - 1540 - 40 = 420),
// reached at generation 37; deeper generations stand at 1540 without lines.
TEST_F(TreeListLayout, AGenerationLimitPastFiftyPrintsFiftyAndStopsIndentingAtFortyMillimetres) {
  Config->DruckBaumList.maxGen = 60;
  int id = Insert({"G55"});
  for (int g = 54; g >= 1; --g) id = Insert({"G" + std::to_string(g), "Muster", 0, id});
  Print("vaterlinie", {id});
  int entries = 0, maxLeft = 0;
  for (int page = 1; page <= pages->pages; ++page)
    for (const std::string& op : Ops(page, "rect ")) {
      ++entries;
      maxLeft = std::max(maxLeft, std::stoi(op.substr(5)));
    }
  EXPECT_EQ(entries, 50);
  EXPECT_EQ(maxLeft, 1540);
  int arcs = 0;
  for (int page = 1; page <= pages->pages; ++page) arcs += static_cast<int>(Ops(page, "arc ").size());
  EXPECT_EQ(arcs, 36);  // generations 2 to 37
  // Generation 50 carries the number 2^49 and nothing beyond it is printed.
  bool last = false;
  for (int page = 1; page <= pages->pages; ++page) {
    for (const std::string& t : Texts(page)) {
      if (t == "562949953421312) G50 Muster") last = true;
      EXPECT_EQ(t.find("G51"), std::string::npos);
    }
  }
  EXPECT_TRUE(last);
}

// On a page 25 mm wide less than one character fits beside the box
// margins; a deep descendant list still ends, every character printed.
TEST_F(TreeListLayout, ANarrowColumnTakesAtLeastOneCharacterALine) {
  int id = Insert({"A", "B", 0, 0, 0, "0000.00.00", {"xyz uvw"}});
  const int proband = id;
  for (int g = 0; g < 5; ++g) id = Insert({"K", "B", 0, id, 0, "0000.00.00", {"ab cd"}});
  Print("nachkommenliste", {proband}, 25, 297);
  std::string all;
  for (int page = 1; page <= pages->pages; ++page)
    for (const std::string& t : Texts(page))
      if (t.size() <= 2) all += t;
  // Each character of the comments on a line of its own: "x", "y", ...
  // (a blank at the left edge is not printed)
  EXPECT_NE(all.find("xyzuvw"), std::string::npos) << all;
  EXPECT_NE(all.find("abcd"), std::string::npos) << all;
}

// A person who is his own grandfather, and a pedigree that meets itself:
// someone printed above appears once more, marked, and is not followed.
TEST_F(TreeListLayout, ACycleOfAncestorsIsPrintedOnceMoreMarkedAndNotFollowed) {
  Config->DruckBaumList.maxGen = 50;
  const int a = Insert({"Adam"});
  const int b = Insert({"Bernd", "Muster", 0, a});
  SetFather(a, b);
  Print("vorfahrenliste", {a});
  ASSERT_EQ(pages->pages, 1);
  EXPECT_EQ(Ops(1, "rect ").size(), 3u);
  const std::vector<std::string> texts = Texts(1);
  EXPECT_TRUE(Has(texts, "1) Adam Muster"));
  EXPECT_TRUE(Has(texts, "2) Bernd Muster"));
  EXPECT_TRUE(Has(texts, "4) Adam Muster"));
  EXPECT_TRUE(Has(texts, " (siehe oben)"));
}

TEST_F(TreeListLayout, PedigreeCollapseStaysBounded) {
  Config->DruckBaumList.maxGen = 50;
  // 40 generations where both parents of each couple share their father:
  // followed in full that would be 2^40 entries.
  int father = Insert({"Stammvater"});
  int mother = Insert({"Stammmutter", "Muster", 1, father});
  for (int g = 0; g < 40; ++g) {
    const int son = Insert({"S" + std::to_string(g), "Muster", 0, father, mother});
    const int daughter = Insert({"T" + std::to_string(g), "Muster", 1, son});
    father = son;
    mother = daughter;
  }
  const int p = Insert({"Kind", "Muster", 0, father, mother});
  Print("vorfahrenliste", {p});
  int entries = 0;
  for (int page = 1; page <= pages->pages; ++page) entries += static_cast<int>(Ops(page, "rect ").size());
  // Each person once, and each meeting of one printed above once more.
  EXPECT_LE(entries, 2 * 84);
  EXPECT_GE(entries, 83);
}

TEST_F(TreeListLayout, ACycleOfDescendantsStaysBounded) {
  const int a = Insert({"Adam"});
  const int b = Insert({"Bernd", "Muster", 0, a});
  SetFather(a, b);
  Print("nachkommenliste", {a});
  EXPECT_EQ(Ops(1, "rect ").size(), 3u);
  EXPECT_TRUE(Has(Texts(1), "1.1) Adam Muster"));
}

}  // namespace
