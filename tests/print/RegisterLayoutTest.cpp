// Where the registers' searches and the calendar, photo album and index
// cards put things: source matching, the anniversaries a calendar finds,
// a month a page with its day boxes, the photo grid and drops onto the
// album, the sections of an index card, the empty card's form.
#include <gtest/gtest.h>

#include <sstream>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/CalendarPrinter.h"
#include "print/PagePrinter.h"
#include "print/PersonRegisterPrinter.h"
#include "print/PhotoAlbumPrinter.h"
#include "tests/core/CaseName.h"
#include "tests/print/ListFixture.h"

namespace {

// Reads the first rectangle after the op's first space, written as "l,t-r,b". Each separator
// character is read into c and dropped, so "roundrect 10,20-110,80 ..." gives left 10, top 20,
// right 110 and bottom 80.
TCanvasRect RectOf(const std::string& op) {
  // "roundrect l,t-r,b ..." or "picture l,t-r,b file"
  std::istringstream in(op.substr(op.find(' ') + 1));
  TCanvasRect r;
  char c;
  in >> r.left >> c >> r.top >> c >> r.right >> c >> r.bottom;
  return r;
}

TCanvasPoint PointOf(const std::string& op) {
  // Skips exactly five characters, the length of "text ", then reads "x,y". Ops with other
  // prefixes would be misread.
  std::istringstream in(op.substr(5));
  TCanvasPoint p;
  char c;
  in >> p.x >> c >> p.y;
  return p;
}

bool Inside(const TCanvasPoint& p, const TCanvasRect& r) {
  // The right and bottom edges are excluded, so a point on a box's right edge is outside it.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

class RegisterLayout : public ListTest {
 protected:
  int Person(const char* vorname, const char* geburt, const char* quelle = "", const char* taufe = "0000.00.00",
             const char* taufQuelle = "") {
    // Every person is named "Muster". A baptism of "0000.00.00" goes with the person unless one is
    // given. Returns the id that insert stored in p.Id.
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = "Muster";
    p.Geburt = geburt;
    p.GeburtQuelle = quelle;
    p.Taufe = taufe;
    p.TaufeQuelle = taufQuelle;
    db().insert(p);
    return p.Id;
  }
  void Medium(int id, const std::string& file, int width = 300, int height = 200) {
    TMedia m;
    m.Id = id;
    m.File = file;
    m.Title = "Bild " + file;
    db().insertMedia(m);
    // A width of 0 leaves the file unknown to the canvas, so it cannot be drawn. Readable files
    // are registered under their full path with the given size.
    if (width > 0) pictures.push_back({m.fullPath(), width, height});
  }
  // Prints a printer made and filled by the test onto fixed pages.
  void PrintList(TListPrinter& list) {
    // Each call prints onto new pages, with the registered pictures copied in first and a fixed
    // date for the job. The ASSERT ends only this helper, not the test.
    pages = std::make_unique<TLimitedPages>();
    pages->canvas.pictures = pictures;
    TPagePrinter pagePrinter(*pages);
    pagePrinter.SetSettings(list.JobSettings(false, "13. Dezember 2026"));
    ASSERT_TRUE(list.Run(pagePrinter, UnwatchedRun()));
  }
  std::vector<TFixedCanvas::TPictureEntry> pictures;
};

// --- registers -------------------------------------------------------------------

struct TMatchCase {
  const char* text;
  TMatchMode mode;
  // The expected result for the source "Kirchenbuch Zürich".
  bool matches;  // "Kirchenbuch Zürich"
};

class SourceMatch : public ::testing::TestWithParam<TMatchCase> {};

TEST_P(SourceMatch, ComparesInCapitals) {
  TBirthRegisterPrinter r(*AhnenDB, *Config);
  r.SetSearchText(GetParam().text);
  r.SetMatchMode(GetParam().mode);
  // The cases expect matching to ignore case. "Begins" fails for "zürich" because it is not at the
  // start. "Equal" needs the whole source: "kirchenbuch" alone fails.
  EXPECT_EQ(r.SourceMatches("Kirchenbuch Zürich"), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SourceMatch,
    ::testing::Values(TMatchCase{"kirchenbuch", mmBegins, true}, TMatchCase{"KIRCHENBUCH", mmBegins, true},
                      TMatchCase{"zürich", mmBegins, false}, TMatchCase{"zürich", mmContains, true},
                      TMatchCase{"ZÜRICH", mmContains, true}, TMatchCase{"kirchenbuch", mmEqual, false},
                      TMatchCase{"kirchenbuch zürich", mmEqual, true}),
    NameCases([](const TMatchCase& c) {
      // Case names join the text and the mode, for example "zürich_contains".
      return std::string(c.text) + (c.mode == mmBegins ? "_begins" : c.mode == mmContains ? "_contains" : "_equals");
    }));

TEST_F(RegisterLayout, BirthRegisterLooksOnlyAtTheChosenEvents) {
  const int born = Person("Geboren", "1850.01.01", "KB Bern");
  const int baptised = Person("Getauft", "0000.00.00", "", "1851.02.02", "KB Bern");
  // The source "Zivilstand" does not match "kb", so this person is never found.
  Person("Anders", "1852.03.03", "Zivilstand");
  TBirthRegisterPrinter r(*AhnenDB, *Config);
  r.SetSearchText("kb");
  EXPECT_EQ(r.Search(UnwatchedRun()), "2 Personen gefunden.");
  ASSERT_EQ(r.Entries().size(), 2u);
  EXPECT_EQ(r.Entries()[0].id, born);
  // The baptised person is found through the baptism source alone. Its entry shows the baptism
  // date and "(-)" because it has no birth date.
  EXPECT_EQ(r.Entries()[1].text, "1851-02-02: Getauft Muster (-) [2]");
  Config->DruckRegister.SetBaptismDates(false);
  r.Search(UnwatchedRun());
  ASSERT_EQ(r.Entries().size(), 1u);
  EXPECT_EQ(r.Entries()[0].id, born);
  // dropped persons come without the test
  EXPECT_EQ(r.AddPersons({baptised}), 1);
  EXPECT_EQ(r.Entries()[0].text, ": Getauft Muster (-) [2]");
}

TEST_F(RegisterLayout, TheHeadingStandsLeftOfTheHangingIndentUnclipped) {
  Person("Erste", "1850.03.12", "KB");
  Config->DruckRegister.Einruecken = 5;
  TBirthRegisterPrinter r(*AhnenDB, *Config);
  r.Search(UnwatchedRun());
  PrintList(r);
  bool seen = false;
  for (const std::string& op : Ops(1, "text ")) {
    if (op.find("12.03.1850: Erste Muster") == std::string::npos) continue;
    seen = true;
    const TCanvasPoint at = PointOf(op);
    const TCanvasRect clip = RectOf(op.substr(op.find(" clip ") + 1));
    // The heading line's text must start at or right of its clip's left edge, or the hanging
    // indent of 5 would cut it off.
    EXPECT_LE(clip.left, at.x) << op;  // the first line begins left of the continuation lines
  }
  EXPECT_TRUE(seen);
}

// --- the calendar ------------------------------------------------------------------

struct TJubilee {
  const char* name;
  int filter;              // TJubilees
  std::vector<int> years;  // of the events found
};

class CalendarJubilee : public RegisterLayout, public ::testing::WithParamInterface<TJubilee> {};

TEST_P(CalendarJubilee, FindsTheAnniversariesWithinTheBounds) {
  // The reference year 2000 and the lower bound 1900 are set at 799. 1850 is below the bound, and
  // "1960.00.07" has no month, so neither can be found. The others are 50, 75, 77 and 100 years
  // back.
  for (const char* d : {"1950.05.01", "1925.05.02", "1923.05.03", "1900.05.04", "1850.05.05", "1960.00.07"})
    Person("P", d);
  Config->DruckFotoalbum.SetDeathDays(false);
  Config->DruckFotoalbum.SetJubilees(GetParam().filter);
  TCalendarPrinter c(*AhnenDB, *Config);
  c.SetYears(2000, 1900, 9999);
  c.Search(UnwatchedRun());
  std::vector<int> years;
  // The first four characters of an entry's date are its year.
  for (const TListEntry& e : c.Entries()) years.push_back(std::stoi(e.date.substr(0, 4)));
  EXPECT_EQ(years, GetParam().years);
}

// Each filter keeps only some of the anniversaries. For 5-year steps, 77 years (1923) is dropped.
// For 50-year steps, 75 years (1925) is dropped too.
INSTANTIATE_TEST_SUITE_P(Filters, CalendarJubilee,
                         ::testing::Values(TJubilee{"every_year", jubAlle, {1950, 1925, 1923, 1900}},
                                           TJubilee{"every_5_years", jub5er, {1950, 1925, 1900}},
                                           TJubilee{"every_50_years", jub50er, {1950, 1900}}),
                         NameCases(&TJubilee::name));

TEST_F(RegisterLayout, CalendarPrintsAMonthAPageWithTheLeapDayOnTheFirstOfMarch) {
  // 2001 is no leap year, so this birthday is expected on the first of March as a 21st, and Anna's
  // as a 51st on the same day.
  Person("Schalt", "1980.02.29");
  Person("Anna", "1950.03.01");
  Config->DruckFotoalbum.SetDeathDays(false);
  Config->DruckFotoalbum.SetJubilees(jubAlle);
  TCalendarPrinter c(*AhnenDB, *Config);
  c.SetYears(2001, 0, 9999);
  EXPECT_EQ(c.Search(UnwatchedRun()), "2 Ereignisse gefunden.");
  PrintList(c);
  EXPECT_EQ(pages->pages, 12);
  EXPECT_TRUE(Has(Texts(1), "Geburtstage Januar 2001"));
  EXPECT_TRUE(Has(Texts(3), "Geburtstage März 2001"));
  // Calendar pages print without the rules and page numbers of the other lists.
  EXPECT_TRUE(Ops(3, "line ").empty());  // no header or footer rules
  for (const std::string& t : Texts(3)) EXPECT_EQ(t.rfind("Seite", 0), std::string::npos) << t;
  // February 2001 has 28 boxes and no entry; March's first box is a Thursday
  EXPECT_EQ(Ops(2, "roundrect ").size(), 28u);
  EXPECT_FALSE(Has(Texts(2), "21J. Schalt Muster"));
  const std::vector<std::string> boxes = Ops(3, "roundrect ");
  ASSERT_EQ(boxes.size(), 31u);
  const TCanvasRect first = RectOf(boxes[0]), second = RectOf(boxes[1]);
  // Neighbouring day boxes are 10 units apart, which is 1 mm.
  EXPECT_EQ(second.left - first.right, 10);  // 1 mm apart
  const std::vector<std::string> texts = Ops(3, "text ");
  auto at = [&](const std::string& text) {
    for (const std::string& op : texts)
      if (op.find(" " + text + " clip") != std::string::npos) return PointOf(op);
    ADD_FAILURE() << text;
    return TCanvasPoint{-1, -1};
  };
  EXPECT_TRUE(Inside(at("Donnerstag"), first));
  EXPECT_TRUE(Inside(at("21J. Schalt Muster"), first));
  EXPECT_TRUE(Inside(at("51J. Anna Muster"), first));
  EXPECT_LT(at("21J. Schalt Muster").y, at("51J. Anna Muster").y);  // in list order
  // the first box stands in the fourth column (Monday is the first)
  const TCanvasRect mondayOfWeek2 = RectOf(boxes[4]);  // 5 March 2001
  EXPECT_EQ(mondayOfWeek2.left, first.left - 3 * (first.Width() + 10));
}

// --- the photo album ------------------------------------------------------------------

TEST_F(RegisterLayout, FivePhotosInTwoByTwoFillTwoPagesKeepingTheirProportions) {
  const int p = Person("Foto", "1900.01.01");
  // Five readable pictures of 400 by 200. The letter gets no size, and the album does not count it
  // as a photo.
  for (int i = 1; i <= 5; ++i) Medium(p, "bild" + std::to_string(i) + ".png", 400, 200);
  Medium(p, "brief.pdf", 0);
  Config->DruckFotoalbum.SetColumns(2);
  Config->DruckFotoalbum.SetRows(2);
  Config->DruckFotoalbum.SetSortByFileName(true);
  TPhotoAlbumPrinter album(*AhnenDB, *Config);
  EXPECT_EQ(album.Search(UnwatchedRun()), "5 Fotos gefunden.");
  EXPECT_EQ(album.Entries()[0].text, "(bild1.png) Bild bild1.png");
  PrintList(album);
  // Two columns by two rows hold four pictures on a page, so the fifth needs a second page.
  EXPECT_EQ(pages->pages, 2);
  EXPECT_EQ(Ops(1, "picture ").size(), 4u);
  ASSERT_EQ(Ops(2, "picture ").size(), 1u);
  EXPECT_TRUE(Has(Texts(2), "Fotoalbum"));
  const TCanvasRect r = RectOf(Ops(1, "picture ")[0]);
  // The 2:1 proportion of the source must survive scaling, within 2 units.
  EXPECT_NEAR(r.Width(), 2 * r.Height(), 2);
  // the second picture stands right of the first, the third below it
  const TCanvasRect right = RectOf(Ops(1, "picture ")[1]), below = RectOf(Ops(1, "picture ")[2]);
  EXPECT_EQ(right.top, r.top);
  EXPECT_GT(right.left, r.right);
  EXPECT_EQ(below.left, r.left);
  EXPECT_GT(below.top, r.bottom);
  // each picture framed 1 mm outside
  EXPECT_TRUE(Has(Ops(1, "rect "), "rect " + std::to_string(r.left - 10) + "," + std::to_string(r.top - 10) + "-" +
                                       std::to_string(r.right + 10) + "," + std::to_string(r.bottom + 10)));
}

TEST_F(RegisterLayout, AnUnreadablePictureKeepsItsCaptionsAndSaysSo) {
  const int p = Person("Foto", "1900.01.01");
  // Width 0 leaves the file unreadable, so nothing is drawn, but its caption and the note are
  // still printed.
  Medium(p, "fehlt.jpg", 0);
  TPhotoAlbumPrinter album(*AhnenDB, *Config);
  album.Search(UnwatchedRun());
  PrintList(album);
  EXPECT_TRUE(Ops(1, "picture ").empty());
  EXPECT_TRUE(Has(Texts(1), "Bild fehlt.jpg"));
  EXPECT_TRUE(Has(Texts(1), "Bild nicht gefunden"));
  EXPECT_EQ(album.Unreadable(), std::vector<std::string>{"fehlt.jpg"});
}

TEST_F(RegisterLayout, PersonsDroppedOntoTheAlbumBecomeTheirPictures) {
  const int with = Person("Mit", "1900.01.01");
  const int without = Person("Ohne", "1901.01.01");
  Medium(with, "a.jpg");
  Medium(with, "b.tif");
  Medium(with, "c.webp");
  Medium(with, "ton.mp3", 0);
  Medium(without, "brief.pdf", 0);
  TPhotoAlbumPrinter album(*AhnenDB, *Config);
  // The person without pictures adds nothing; the other adds only its three image files, not the
  // sound file.
  EXPECT_EQ(album.AddPersons({without}), 0);
  EXPECT_TRUE(album.Entries().empty());
  EXPECT_EQ(album.AddPersons({with}), 3);
  for (const TListEntry& e : album.Entries()) {
    EXPECT_EQ(e.id, with);
    // Every added entry carries a file name with an extension.
    EXPECT_NE(e.media.File.find('.'), std::string::npos);
    EXPECT_NE(e.media.File, "ton.mp3");
  }
}

}  // namespace
