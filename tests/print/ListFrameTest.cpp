// The print frame with the simple person list on fixed-metric pages: the
// page frame, numbering, persons listed twice, entries broken across pages
// with their frames open at the break, and the text-file mode.
//
// Geometry (worked out by hand): A4 is 2100 x 2970 units; the default
// margins 10/20/10/20 mm give 100..2000 across and 200..2770 down. The
// header and footer fonts (Arial 9) are 32 units high, each with a rule
// 16 units from the text and 16 units to the body: the body runs from 264
// to 2706. The inner box margin is 20 units; the data font (9 pt) gives a
// line of 38 units.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/FixedPages.h"
#include "print/PagePrinter.h"
#include "print/PersonListPrinter.h"
#include "print/PrintTextBuffer.h"
#include "tests/db/DbTestSupport.h"

namespace {

class ListFrame : public DbTest {
 protected:
  int Insert(const std::string& vorname, const std::string& nachname, std::vector<std::string> comment = {}) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.Geschlecht = sexMale;
    p.Kommentar = std::move(comment);
    db().insert(p);
    return p.Id;
  }

  // Prints the persons onto fixed pages of the given height.
  void Print(std::vector<int> ids, double pageHeightMm = 297) {
    pages = std::make_unique<TFixedPages>(210, pageHeightMm);
    List().SetPersons(std::move(ids));
    TPagePrinter printer(*pages);
    printer.SetSettings(List().JobSettings(false, "13. Dezember 2026"));
    ASSERT_TRUE(List().Run(printer, UnwatchedRun()));
  }

  // The texts drawn on a page, without their positions.
  std::vector<std::string> Texts(int page) const {
    std::vector<std::string> out;
    for (const std::string& op : pages->PageOps(page))
      if (op.rfind("text ", 0) == 0) {
        std::string t = op.substr(op.find(' ', 5) + 1);
        if (t.rfind("bold ", 0) == 0) t = t.substr(5);
        out.push_back(t.substr(0, t.find(" clip ")));
      }
    return out;
  }

  static bool Has(const std::vector<std::string>& ops, const std::string& op) {
    return std::find(ops.begin(), ops.end(), op) != ops.end();
  }

  // Made on first use, once SetUp has opened the database.
  TPersonListPrinter& List() {
    if (!list_) list_ = std::make_unique<TPersonListPrinter>(db(), *Config);
    return *list_;
  }

  std::unique_ptr<TPersonListPrinter> list_;
  std::unique_ptr<TFixedPages> pages;
};

TEST_F(ListFrame, PageFrameHeaderFooterAndRules) {
  Print({Insert("Hans", "Muster")});
  const std::vector<std::string> ops = pages->PageOps(1);
  EXPECT_TRUE(Has(ops, "text 100,200 Personenliste"));
  EXPECT_TRUE(Has(ops, "line 100,248-2000,248"));    // 200 + 32 + 16
  EXPECT_TRUE(Has(ops, "line 100,2722-2000,2722"));  // 2770 - 32 - 16
  EXPECT_TRUE(Has(ops, "text 100,2738 13. Dezember 2026"));
  // "Seite 1" is 7 characters of 16 units: right-aligned at 2000.
  EXPECT_TRUE(Has(ops, "text 1888,2738 Seite 1"));
  EXPECT_TRUE(pages->finished);
}

TEST_F(ListFrame, EntriesAreNumberedInListOrderAndRepeatedPersonsPrintTwice) {
  const int hans = Insert("Hans", "Muster");
  const int eva = Insert("Eva", "Huber");
  Print({hans, eva, hans});
  std::vector<std::string> names;
  for (const std::string& t : Texts(1))
    if (t.find("Muster") != std::string::npos || t.find("Huber") != std::string::npos) names.push_back(t);
  // The heading stands before the name: "1) Hans Muster".
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "1) Hans Muster");
  EXPECT_EQ(names[1], "2) Eva Huber");
  EXPECT_EQ(names[2], "3) Hans Muster");
  // Boxes: the first entry's frame starts at the body's top.
  const std::vector<std::string> ops = pages->PageOps(1);
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                          [](const std::string& op) { return op.rfind("rect 100,264-2000,", 0) == 0; }));
}

TEST_F(ListFrame, WithoutNumberingEntriesHaveNoHeading) {
  Config->DruckPersonList.numerieren = false;
  const int hans = Insert("Hans", "Muster");
  Print({hans, hans});
  int names = 0;
  for (const std::string& t : Texts(1))
    if (t.find("Muster") != std::string::npos) {
      EXPECT_EQ(t, "Hans Muster");
      ++names;
    }
  EXPECT_EQ(names, 2);
}

TEST_F(ListFrame, AnEntryBrokenAcrossPagesHasFramesOpenAtTheBreak) {
  // A page of 100 mm: body from 264 to 1000 - 200 - 64 = 736.
  std::vector<std::string> comment;
  for (int i = 0; i < 20; ++i) comment.push_back("Zeile " + std::to_string(i));
  Config->DruckPersonList.Attribut = {"0", "21"};
  const int hans = Insert("Hans", "Muster", comment);
  Print({hans}, 100);
  ASSERT_GE(pages->pages, 2);
  const std::vector<std::string> first = pages->PageOps(1);
  const std::vector<std::string> second = pages->PageOps(2);
  // Page 1: left side from the body's bottom up, the top line, the right side down.
  EXPECT_TRUE(Has(first, "polyline 100,736 100,264 2000,264 2000,736"));
  // Page 2: the same title; the frame open at the top.
  EXPECT_TRUE(Has(Texts(2), "Personenliste"));
  EXPECT_TRUE(Has(Texts(2), "Seite 2"));
  EXPECT_TRUE(std::any_of(second.begin(), second.end(),
                          [](const std::string& op) { return op.rfind("polyline 100,264 100,", 0) == 0; }));
  EXPECT_FALSE(
      std::any_of(second.begin(), second.end(), [](const std::string& op) { return op.rfind("rect ", 0) == 0; }));
  // Nothing of the text is drawn below the body's bottom on page 1.
  for (const std::string& op : first)
    if (op.rfind("text ", 0) == 0 && op.find("Zeile") != std::string::npos) {
      const int y = std::stoi(op.substr(op.find(',') + 1));
      EXPECT_LE(y + 38, 736) << op;
    }
}

TEST_F(ListFrame, AnEntryWithoutRoomLeftStartsOnANewPageWithAClosedFrame) {
  // An entry of a name line and 4 comment lines is 20 + 5 * 38 + 20 = 230
  // units high. On a page of 86.4 mm the body runs from 264 to 600: the
  // first entry takes 264..494, the next would start its text at
  // 534 + 20 = 554, and 554 + 38 passes 600 - 20. So every entry begins on a
  // page of its own, with a closed frame.
  Config->DruckPersonList.Attribut = {"0", "21"};
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(Insert("P" + std::to_string(i), "Muster", {"a", "b", "c", "d"}));
  Print(ids, 86.4);
  ASSERT_EQ(pages->pages, 3);
  for (int page = 1; page <= 3; ++page) {
    const std::vector<std::string> ops = pages->PageOps(page);
    EXPECT_TRUE(Has(ops, "rect 100,264-2000,494")) << page;
    for (const std::string& op : ops) EXPECT_NE(op.rfind("polyline", 0), 0u) << op;
  }
}

TEST_F(ListFrame, TextFileModeUsesCourierAndTurnsABreakIntoAnEmptyLine) {
  std::vector<std::string> comment;
  for (int i = 0; i < 100; ++i) comment.push_back("Zeile " + std::to_string(i));
  Config->DruckPersonList.Attribut = {"0", "21"};
  const int hans = Insert("Hans", "Muster", comment);
  List().SetPersons({hans});
  TPrintTextBuffer text;
  TPagePrinter printer(text);
  printer.SetSettings(List().JobSettings(true, ""));
  EXPECT_EQ(printer.Settings().headerFont.name, "Courier");
  EXPECT_EQ(printer.Settings().headerFont.sizePt, 10);
  ASSERT_TRUE(List().Run(printer, UnwatchedRun()));
  const std::string& t = text.Text();
  EXPECT_EQ(t.rfind("Personenliste\n\n", 0), 0u);
  EXPECT_NE(t.find("Zeile 99"), std::string::npos);
  // 100 lines of Courier 10 (42 units a line) do not fit into one A4 body:
  // somewhere between two comment lines stands an empty line.
  EXPECT_NE(t.find("\n\nZeile"), std::string::npos);
  EXPECT_EQ(printer.Canvas().Font().name, "Courier");
}

}  // namespace

namespace {

// A title of three lines (the statistics printout's) fills three header
// lines; the rule and the body move down by two lines of 32 units.
TEST(PageFrame, ATitleOfSeveralLinesTakesALineEach) {
  TFixedPages pages(210, 297);
  TPagePrinter printer(pages);
  TPrintJobSettings settings;
  settings.title = "Orvelin-Statistik Kinder pro Familie\nVorfahren von Karl Alt [1]\n(Geburt der Personen nach 1800)";
  settings.headerFont.sizePt = 9;
  settings.footerFont.sizePt = 9;
  printer.SetSettings(settings);
  printer.BeginDoc();
  printer.NewPage();
  EXPECT_EQ(printer.PrintableArea().top, 200 + 3 * 32 + 32);
  printer.EndDoc();
  const std::vector<std::string> ops = pages.PageOps(1);
  for (const char* op : {"text 100,200 Orvelin-Statistik Kinder pro Familie", "text 100,232 Vorfahren von Karl Alt [1]",
                         "text 100,264 (Geburt der Personen nach 1800)", "line 100,312-2000,312"})
    EXPECT_NE(std::find(ops.begin(), ops.end(), op), ops.end()) << op;
}

}  // namespace
