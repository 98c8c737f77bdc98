// The HTML local family book over the small family: the numbering of the
// families, the links to the family of origin and to a person's own
// families (worked out afresh in every run), the partner of id 0, and that
// every page is escaped, well formed and linked.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "db/PersonSelection.h"
#include "db/Sqlite.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlSettings.h"
#include "tests/html/HtmlFamilyFixture.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

class FamilyBookPagesTest : public HtmlFamilyTest {
 protected:
  TFamilyBookResult Run(TFamilyBookOptions o = {}) {
    TFamilyBookPages pages(db(), ReadHtmlSettings(*Config), o);
    return pages.Run(Out(), prompter, UnwatchedRun());
  }
  std::string Book() { return PageText(Out(), "ofb.html"); }
  // The markup of family entry n.
  std::string Entry(int n) {
    const std::string book = Book();
    const std::size_t at = book.find("<table class=\"familie\" id=\"" + std::to_string(n) + "\">");
    if (at == std::string::npos) return "<kein Eintrag " + std::to_string(n) + ">";
    return book.substr(at, book.find("</table>\n", at) - at);
  }
  // The number of the entry whose head row names person text (first entry).
  int EntryOf(const std::string& firstName, const std::string& surname) {
    const std::string book = Book();
    const std::regex re(
        "<table class=\"familie\" id=\"(\\d+)\">\\n<tr><td></td><td class=\"famkopf\"><span "
        "class=\"nachname\">" +
        surname +
        "</span></td></tr>\\n<tr><td class=\"nr\">\\d+</td><td><span "
        "class=\"vorname\">" +
        firstName + "</span>");
    std::smatch m;
    return std::regex_search(book, m, re) ? std::stoi(m[1]) : -1;
  }
};

TEST_F(FamilyBookPagesTest, EveryLinkLeadsToAFamilyAndEveryPageIsWellFormed) {
  const TFamilyBookResult r = Run();
  EXPECT_EQ(r.status, TFamilyBookResult::Written);
  EXPECT_EQ(r.persons, paul);
  // Karl has three marriages, every other person one entry.
  EXPECT_EQ(r.families, paul + 2);
  EXPECT_EQ(PageNames(Out()).size(), 2u + 7u);
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
}

TEST_F(FamilyBookPagesTest, NoTextFromTheDatabaseReachesAPageAsMarkup) {
  Run();
  for (const std::string& name : PageNames(Out())) {
    const std::string text = PageText(Out(), name);
    EXPECT_EQ(text.find("<script"), std::string::npos) << name;
    EXPECT_EQ(text.find("<b>"), std::string::npos) << name;
    EXPECT_EQ(text.find("<Bonn>"), std::string::npos) << name;
    EXPECT_EQ(ForeignElements(text), std::vector<std::string>{}) << name;
  }
  EXPECT_NE(Book().find("&lt;script&gt;alert('x')&lt;/script&gt; &amp; \"Q\" &lt;b&gt;"), std::string::npos);
  // The place index files the hostile place under an anchor of plain ASCII.
  const std::string places = PageText(Out(), "personenlisteNachOrt.html");
  EXPECT_NE(places.find("<h3 id=\"K%C3%B6ln%20%26%20%3CBonn%3E\">Köln &amp; &lt;Bonn&gt;</h3>"), std::string::npos)
      << places;
}

TEST_F(FamilyBookPagesTest, ChildrenLinkTheirFamilyOfOriginAndTheirOwnFamilies) {
  Run();
  const int hansFamily = EntryOf("Hans", "Meier");
  const int karlFirst = EntryOf("Karl", "Meier");
  ASSERT_GT(hansFamily, 0);
  ASSERT_GT(karlFirst, 0);
  // Karl comes from Hans's family and has three entries of his own.
  EXPECT_NE(Entry(karlFirst).find("«aus " + std::to_string(hansFamily) + "»"), std::string::npos) << Entry(karlFirst);
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(Entry(hansFamily).find("«" + std::to_string(karlFirst + i) + "»"), std::string::npos);
  // Emil is a child of the second marriage (with Clara) only.
  EXPECT_NE(Entry(karlFirst + 1).find("<span class=\"vorname\">Clara</span>"), std::string::npos);
  EXPECT_NE(Entry(karlFirst + 1).find("Emil"), std::string::npos);
  EXPECT_EQ(Entry(karlFirst).find("Emil"), std::string::npos);
  EXPECT_EQ(Entry(karlFirst + 2).find("Emil"), std::string::npos);
}

TEST_F(FamilyBookPagesTest, ParentFamiliesAreWorkedOutAfreshWhenTheDataChange) {
  // One generator for both runs, as the window keeps it.
  TFamilyBookPages pages(db(), ReadHtmlSettings(*Config), TFamilyBookOptions{});
  pages.Run(Out(), prompter, UnwatchedRun());
  const int before = EntryOf("Hans", "Meier");
  // Two new persons sorting before the Meiers move their numbers up by two,
  // and Karl gets new parents.
  PersonWith("Aaron", "Aal", 0, 0, 0, "1700.00.00");
  const int otto = PersonWith("Otto", "Berg", 0, 0, 0, "1870.00.00");
  TPerson k = *db().getPerson(karl);
  k.Vater = otto;
  k.Mutter = 0;
  db().update(k);
  pages.Run(Out(), prompter, UnwatchedRun());
  const int ottoFamily = EntryOf("Otto", "Berg");
  const int karlFirst = EntryOf("Karl", "Meier");
  EXPECT_EQ(EntryOf("Hans", "Meier"), before + 2);
  EXPECT_NE(Entry(karlFirst).find("«aus " + std::to_string(ottoFamily) + "»"), std::string::npos) << Entry(karlFirst);
  EXPECT_EQ(Entry(EntryOf("Hans", "Meier")).find("Karl"), std::string::npos);
  EXPECT_NE(Entry(ottoFamily).find("Karl"), std::string::npos);
}

TEST_F(FamilyBookPagesTest, PartnerOfIdZeroIsUnknownAndHisChildrenStandOnce) {
  Run();
  const int peters = EntryOf("Peter", "Single");
  ASSERT_GT(peters, 0);
  const std::string entry = Entry(peters);
  EXPECT_NE(entry.find("Partner unbekannt"), std::string::npos) << entry;
  const std::size_t first = entry.find("Paul");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(entry.find("Paul", first + 1), std::string::npos);
  EXPECT_NE(Entry(EntryOf("Paul", "Single")).find("«aus " + std::to_string(peters) + "»"), std::string::npos);
}

TEST_F(FamilyBookPagesTest, UnselectedRelativesAreShownWithoutFamilyMarks) {
  ClearSelection();
  for (int id : {hans, maria}) SelectPerson(id);
  TFamilyBookOptions o;
  o.selectedOnly = true;
  const TFamilyBookResult r = Run(o);
  EXPECT_EQ(r.persons, 2);
  const std::string book = Book();
  // Karl, their child, is not in the book: named, but with no mark to follow.
  const std::size_t li = book.find("<li><span class=\"personref\">Karl");
  ASSERT_NE(li, std::string::npos) << book;
  const std::string item = book.substr(li, book.find("</li>", li) - li);
  EXPECT_EQ(item.find("«"), std::string::npos) << item;
  EXPECT_NE(item.find("02.02.1906"), std::string::npos) << item;
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
}

TEST_F(FamilyBookPagesTest, FilteredPlacesStayOutOfThePlaceIndex) {
  TFamilyBookOptions o;
  o.placeFilter = " augsburg ; köln & <bonn>";
  Run(o);
  const std::string places = PageText(Out(), "personenlisteNachOrt.html");
  EXPECT_EQ(places.find("Augsburg"), std::string::npos);
  EXPECT_EQ(places.find("Bonn"), std::string::npos);
  EXPECT_EQ(PlaceFilterNames(" Köln ;bonn"), (std::vector<std::string>{"KÖLN", "BONN"}));
  // A ";" at the start of the rest makes the rest one name.
  EXPECT_EQ(PlaceFilterNames("a;;b"), (std::vector<std::string>{"A", ";B"}));
}

// Emil's own entry gives baptism and burial by 102; a list item naming him
// gives all four events with their places.
TEST_F(FamilyBookPagesTest, EntriesGiveTheFourEventsInOrderBaptismAndBurialBy102) {
  GiveEmilFourEvents();
  Config->SpecialFont = false;
  Config->JuedischeZeichen = false;
  const std::string birth = ", * <span class=\"geburt\">04.04.1936 Lindau</span>";
  const std::string baptism = ", ~ <span class=\"taufe\">12.04.1936 St. Stephan</span>";
  const std::string death = ", + <span class=\"tod\">vor 1990 Ulm</span>";
  const std::string burial = ", = <span class=\"bestattung\">03.03.1990 Friedhof Ulm</span>";
  const std::string id = ", <span class=\"id\">[" + std::to_string(emil) + "]</span>";
  const std::string item = "<li><span class=\"personref\">Emil" + birth + baptism + death + burial + id;
  Run();
  EXPECT_NE(Book().find("</a>" + birth + baptism + death + burial + id + "</td></tr>"), std::string::npos) << Book();
  EXPECT_NE(Book().find(item), std::string::npos) << Book();

  std::vector<std::string> without102;
  for (const std::string& a : Config->DruckOFB.Attribut)
    if (a != "102") without102.push_back(a);
  Config->DruckOFB.Attribut = without102;
  Run();
  EXPECT_NE(Book().find("</a>" + birth + death + id + "</td></tr>"), std::string::npos) << Book();
  EXPECT_NE(Book().find(item), std::string::npos) << Book();
}

TEST_F(FamilyBookPagesTest, TidyFindsNoErrorsOrWarningsInEitherCharsetWholeOrSplit) {
  if (!TidyAvailable()) GTEST_SKIP() << "tidy is not installed";
  for (THtmlCharset charset : {THtmlCharset::Utf8, THtmlCharset::Windows1252}) {
    for (int perPage : {500, 4}) {
      TFamilyBookOptions o;
      o.familiesPerPage = perPage;
      o.pageBytes = 300;
      THtmlSettings s = ReadHtmlSettings(*Config);
      s.charset = charset;
      TFamilyBookPages pages(db(), s, o);
      ASSERT_EQ(pages.Run(Out(), prompter, UnwatchedRun()).status, TFamilyBookResult::Written);
      for (const std::string& name : PageNames(Out())) {
        int status = -1;
        const std::string messages = TidyMessages(Out() + name, status);
        EXPECT_EQ(status, 0) << CharsetName(charset) << " " << perPage << " " << name << "\n" << messages;
      }
    }
  }
}

TEST_F(FamilyBookPagesTest, EveryPageShowsTheMenuWithTheBook) {
  TFamilyBookOptions o;
  o.pages[hpListLastName] = false;
  Run(o);
  const std::string menu =
      "<nav class=\"menu\"><a href=\"index.html\">Startseite</a> <a href=\"ofb.html\">Familienbuch</a> "
      "<a href=\"personenlisteNachOrt.html\">Orte</a> <a href=\"personenlisteNachGeburt.html\">Daten</a> </nav>";
  for (const std::string& name : PageNames(Out())) {
    if (name == "index.html") continue;
    EXPECT_NE(PageText(Out(), name).find(menu), std::string::npos) << name;
  }
}

TEST_F(FamilyBookPagesTest, SplitBookKeepsEveryCrossReferenceOnTheRightPage) {
  TFamilyBookOptions o;
  o.familiesPerPage = 3;
  o.pageBytes = 300;
  const TFamilyBookResult r = Run(o);
  ASSERT_EQ(r.status, TFamilyBookResult::Written);
  const int families = paul + 2;
  ASSERT_EQ(r.families, families);
  const int parts = (families + 2) / 3;
  // The overview names every range; each part holds its three families.
  const std::string overview = PageText(Out(), "ofb.html");
  EXPECT_NE(overview.find("<a href=\"ofb1.html\">Familien 1 bis 3</a>"), std::string::npos) << overview;
  for (int n = 1; n <= families; ++n) {
    const std::string part = "ofb" + std::to_string((n - 1) / 3 + 1) + ".html";
    EXPECT_NE(PageText(Out(), part).find("<table class=\"familie\" id=\"" + std::to_string(n) + "\">"),
              std::string::npos)
        << n << " in " << part;
  }
  EXPECT_FALSE(std::filesystem::exists(Out() + "ofb" + std::to_string(parts + 1) + ".html"));
  // Each range names the surnames its page holds, the first and the last.
  const std::regex headRe("class=\"famkopf\"><span class=\"nachname\">([^<]+)</span>");
  for (int k = 1; k <= parts; ++k) {
    const std::string text = PageText(Out(), "ofb" + std::to_string(k) + ".html");
    std::vector<std::string> heads;
    for (std::sregex_iterator it(text.begin(), text.end(), headRe), end; it != end; ++it) heads.push_back((*it)[1]);
    ASSERT_FALSE(heads.empty()) << k;
    const std::string names = heads.front() == heads.back() ? heads.front() : heads.front() + " – " + heads.back();
    const int first = (k - 1) * 3 + 1;
    EXPECT_NE(overview.find("\">Familien " + std::to_string(first) + " bis " +
                            std::to_string(std::min(families, first + 2)) + "</a>: <span class=\"nachname\">" +
                            names + "</span></li>"),
              std::string::npos)
        << k << " " << names << "\n"
        << overview;
  }
  // The middle part links both neighbours.
  const std::string second = PageText(Out(), "ofb2.html");
  EXPECT_NE(second.find("<a href=\"ofb1.html\" rel=\"prev\">"), std::string::npos);
  EXPECT_NE(second.find("<a href=\"ofb3.html\" rel=\"next\">"), std::string::npos);
  // Karl's "aus" link leads to the part of his parents' family.
  std::string all;
  for (int k = 1; k <= parts; ++k) all += PageText(Out(), "ofb" + std::to_string(k) + ".html");
  const std::regex hansRe("<table class=\"familie\" id=\"(\\d+)\">\\n<tr><td></td><td class=\"famkopf\"><span "
                          "class=\"nachname\">Meier</span></td></tr>\\n<tr><td class=\"nr\">\\d+</td><td><span "
                          "class=\"vorname\">Hans</span>");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(all, m, hansRe));
  const int hans = std::stoi(m[1]);
  EXPECT_NE(all.find("<a href=\"ofb" + std::to_string((hans - 1) / 3 + 1) + ".html#" + std::to_string(hans) +
                     "\"><span class=\"personref\">«aus " + std::to_string(hans) + "»</span></a>"),
            std::string::npos);
  // Every link of every page, the split index pages included, resolves.
  const std::vector<std::string> names = PageNames(Out());
  for (const char* part : {"personenlisteNachOrt-2.html", "personenlisteNachGeburt-2.html"})
    EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part << ::testing::PrintToString(names);
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
}

// A place of more families than a part holds goes on in the next part
// under its heading with "(Fortsetzung)"; every family is listed once.
TEST_F(FamilyBookPagesTest, APlaceOfManyFamiliesGoesOnInTheNextPart) {
  constexpr int kMany = 700;
  {
    TTransaction tx(db().Connection());
    for (int n = 1; n <= kMany; ++n) PersonWith("Vielkind" + std::to_string(n), "Vielmann", 0, 0, 0, "1800.00.00", "Vielort");
    tx.Commit();
  }
  TFamilyBookOptions o;
  o.pageBytes = 20000;
  ASSERT_EQ(Run(o).status, TFamilyBookResult::Written);
  // The parts in their order.
  std::string parts;
  int continued = 0;
  for (int part = 1;; ++part) {
    const std::string name =
        part == 1 ? "personenlisteNachOrt.html" : "personenlisteNachOrt-" + std::to_string(part) + ".html";
    if (!fs::exists(Out() + name)) break;
    const std::string text = PageText(Out(), name);
    continued += text.find("<h3>Vielort (Fortsetzung)</h3>") != std::string::npos;
    EXPECT_LT(fs::file_size(Out() + name), o.pageBytes) << name;
    parts += text;
  }
  EXPECT_GE(continued, 2) << "the place fills three parts at least";
  // Each family's link once: the first and the last of the place's.
  const std::regex link(">(\\d+)</span></a>");
  std::map<int, int> seen;
  const std::size_t from = parts.find("id=\"Vielort\"");
  ASSERT_NE(from, std::string::npos);
  for (std::sregex_iterator it(parts.begin() + static_cast<std::ptrdiff_t>(from), parts.end(), link), end; it != end;
       ++it)
    ++seen[std::stoi((*it)[1])];
  for (const auto& [number, times] : seen) EXPECT_EQ(times, 1) << number;
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kMany)) << "every family of the place";
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
}

}  // namespace
