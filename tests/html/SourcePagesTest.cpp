// The person sheets' citations and the source pages: a source cited by a
// dead and a living person gets a page with its details, escaped, that
// links the dead person's sheet and, while the living are withheld, not the
// living one's; the living person's sheet then shows no citations, and a
// source only the living cite gets no page. Shown fully, the living count
// as everyone else. A second run into the directory knows the pages as its
// own.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "db/SourceRegister.h"
#include "html/HtmlCitations.h"
#include "html/HtmlSheetGenerator.h"
#include "html/SheetFiles.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

TCitation Cite(const std::string& title, const std::string& page, int quality = kNoQuality) {
  TCitation c;
  c.title = title;
  c.page = page;
  c.quality = quality;
  return c;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Karl Alt, dead, cites the church book for his birth and in his own
// sources beside a chronicle, and an address book for a free-form entry; Lena Jung, born 1990 and living, cites the
// church book for her birth and a private archive no one else cites. Karl
// married Berta, dead too, and Lena; the marriage book is cited for both
// weddings.
class SourcePagesTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    TPersonDetail karl;
    karl.Vorname = "Karl";
    karl.Nachname = "Alt";
    karl.Geschlecht = sexMale;
    karl.Geburt = "1850.03.01";
    karl.GeburtOrt = "Bern";
    karl.Tod = "1920.01.01";
    karl.Citations.push_back({TSourceField::GeburtQuelle, {Cite("KB Bern", "S. 4", 2)}});
    karl.Citations.push_back({TSourceField::Quelle, {Cite("KB Bern", "S. 9"), Cite("Chronik <Alt>", "")}});
    db().insert(karl);
    alt = karl.Id;
    TDiverses wohnung;
    wohnung.Id = alt;
    wohnung.Title = "Wohnung";
    wohnung.Text = "Marktgasse 3";
    wohnung.Citations.push_back({TSourceField::EntryQuelle, {Cite("Adressbuch Bern", "S. 120")}});
    db().insertDiverses(wohnung);
    TPersonDetail lena;
    lena.Vorname = "Lena";
    lena.Nachname = "Jung";
    lena.Geschlecht = sexFemale;
    lena.Geburt = "1990.02.03";
    lena.GeburtOrt = "Thun";
    lena.Citations.push_back({TSourceField::GeburtQuelle, {Cite("KB Bern", "S. 77")}});
    lena.Citations.push_back({TSourceField::Quelle, {Cite("Privatarchiv Jung", "Brief 3")}});
    db().insert(lena);
    jung = lena.Id;
    TPersonDetail berta;
    berta.Vorname = "Berta";
    berta.Nachname = "Alt";
    berta.Geschlecht = sexFemale;
    berta.Tod = "1910.05.05";
    db().insert(berta);
    bertaId = berta.Id;
    for (const auto& [frau, page] : {std::pair{bertaId, "S. 1"}, std::pair{jung, "S. 5"}}) {
      TEheRec m;
      m.Mann = alt;
      m.Frau = frau;
      m.Verheiratet = true;
      m.Citations.push_back({TSourceField::HeiratQuelle, {Cite("Ehebuch Bern", page)}});
      db().insertMarriage(m);
    }
    TSourceRecord kb = *GetSource(db(), FindSource(db(), "KB Bern"));
    kb.fullTitle = "Kirchenbuch der Pfarrei Bern";
    kb.author = "Pfarramt <Bern>";
    kb.publication = "Bern 1700–1875";
    kb.repository = "Staatsarchiv & Bibliothek";
    kb.note = "Erste Zeile\nzweite \"Zeile\"";
    UpdateSource(db(), kb);
    out = dir.File("web1/");
  }

  void Run(bool showLiving, bool sheets = true) {
    THtmlSettings s = ReadHtmlSettings(*Config);
    for (int n : {19, 22, 25, 102}) s.attributes.set(n);  // the own sources, entries, marriages, baptism & burial
    THtmlSheetOptions o;
    o.living.showLiving = showLiving;
    o.pages[hpSheets] = sheets;
    THtmlSheetGenerator generator(db(), s, o);
    ASSERT_EQ(generator.Run(out, prompter, UnwatchedRun()).status, THtmlSheetResult::Written);
  }
  std::string Page(const std::string& name) const { return DecodePage(ReadFileBytes(out + name)); }
  std::string SourcePage(const std::string& title) { return SourcePageFile(FindSource(db(), title), "html"); }
  static std::string Sheet(int id) { return SheetFile(id, "html"); }

  int alt = 0, jung = 0, bertaId = 0;
  std::string out;
};

TEST_F(SourcePagesTest, TheSourcePageGivesItsDetailsAndTheDeadOnly) {
  Run(false);
  ASSERT_TRUE(fs::exists(out + SourcePage("KB Bern")));
  ASSERT_TRUE(fs::exists(out + SourcePage("Chronik <Alt>")));
  EXPECT_FALSE(fs::exists(out + SourcePage("Privatarchiv Jung")));  // only the withheld cite it

  const std::string kb = Page(SourcePage("KB Bern"));
  for (const std::string& part : std::vector<std::string>{
           "<h2 class=\"karteiblatttitle\">KB Bern</h2>", "<span class=\"quelle\">Kirchenbuch der Pfarrei Bern</span>",
           "<span class=\"autor\">Pfarramt &lt;Bern&gt;</span>",
           "<span class=\"veroeffentlichung\">Bern 1700–1875</span>",
           "<span class=\"archiv\">Staatsarchiv &amp; Bibliothek</span>",
           "<span class=\"notiz\">Erste Zeile<br>zweite \"Zeile\"</span>",
           // Karl once, linked, with where his sheet cites the book.
           "<a href=\"" + Sheet(alt) + "\">", "<span class=\"feldname\">Geburt: S. 4; Quellen: S. 9</span>"})
    EXPECT_TRUE(Has(kb, part)) << part << "\n" << kb;
  EXPECT_FALSE(Has(kb, Sheet(jung)));
  EXPECT_FALSE(Has(kb, "Lena"));
  EXPECT_FALSE(Has(kb, "S. 77"));

  const std::string karl = Page(Sheet(alt));
  EXPECT_TRUE(Has(
      karl, "<a href=\"" + SourcePage("KB Bern") + "\"><span class=\"quelle\">KB Bern</span></a>: S. 4 (Qualität 2)"))
      << karl;
  EXPECT_TRUE(Has(karl, "<a href=\"" + SourcePage("Chronik <Alt>") +
                            "\"><span class=\"quelle\">Chronik &lt;Alt&gt;</span></a></td></tr>"))
      << karl;
  // The own sources' row: the text, then the marks of its two citations.
  EXPECT_TRUE(Has(karl, "KB Bern: S. 9; Chronik &lt;Alt&gt;<sup class=\"zitat\"><a href=\"" + Sheet(alt) +
                            "#zitat2\">2</a>,<a href=\"" + Sheet(alt) + "#zitat3\">3</a></sup>"))
      << karl;

  const std::string lena = Page(Sheet(jung));
  for (const char* part : {"zitat", "quelle", "KB Bern", "Privatarchiv"}) EXPECT_FALSE(Has(lena, part)) << part;

  // The entry: its text marked, its citation listed under its title, and
  // on the address book's page.
  EXPECT_TRUE(Has(karl, "Marktgasse 3<sup class=\"zitat\"><a href=\"" + Sheet(alt) + "#zitat4\">4</a></sup>")) << karl;
  EXPECT_TRUE(Has(karl, "<span class=\"feldname\">Wohnung: </span><a href=\"" + SourcePage("Adressbuch Bern") +
                            "\"><span class=\"quelle\">Adressbuch Bern</span></a>: S. 120</td></tr>"))
      << karl;
  EXPECT_TRUE(Has(Page(SourcePage("Adressbuch Bern")), "<span class=\"feldname\">Wohnung: S. 120</span>"));

  // The marriages: Berta's cited on both sheets and the book's page; the
  // one with the living Lena nowhere.
  const std::string mark = "<sup class=\"zitat\"><a href=\"" + Sheet(alt) + "#zitat5\">5</a></sup></td></tr>";
  EXPECT_TRUE(Has(karl, Sheet(bertaId) + "\">")) << karl;
  EXPECT_TRUE(Has(karl, mark)) << karl;
  EXPECT_TRUE(Has(karl, "<span class=\"feldname\">Heirat: </span><a href=\"" + SourcePage("Ehebuch Bern") +
                            "\"><span class=\"quelle\">Ehebuch Bern</span></a>: S. 1</td></tr>"))
      << karl;
  EXPECT_FALSE(Has(karl, "S. 5"));
  EXPECT_TRUE(Has(Page(Sheet(bertaId)), "<a href=\"" + SourcePage("Ehebuch Bern") + "\">"));
  const std::string book = Page(SourcePage("Ehebuch Bern"));
  EXPECT_TRUE(Has(book, "<a href=\"" + Sheet(alt) + "\">")) << book;
  EXPECT_TRUE(Has(book, "<a href=\"" + Sheet(bertaId) + "\">")) << book;
  EXPECT_FALSE(Has(book, "S. 5")) << book;
  EXPECT_FALSE(Has(book, Sheet(jung))) << book;

  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  EXPECT_EQ(MarkupFaults(out), std::vector<std::string>());
  for (const std::string& page : PageNames(out))
    EXPECT_EQ(ForeignElements(Page(page)), std::vector<std::string>()) << page;
}

// A marriage's further events stand in its row, dated, each citation marked
// and listed under the event's title; those of a marriage withheld with a
// living partner stand nowhere.
TEST_F(SourcePagesTest, TheMarriagesEventsAreShownWithTheirCitations) {
  const auto add = [&](int frau, const char* title, const char* text, const char* date, TCitation c) {
    TDiverses e;
    e.Ehe = db().findMarriage(alt, frau);
    e.Title = title;
    e.Text = text;
    e.Datum = date;
    e.Citations.push_back({TSourceField::EntryQuelle, {std::move(c)}});
    db().insertDiverses(e);
  };
  add(bertaId, "Verlobung", "Thun", "1849.06.01", Cite("Ehebuch Bern", "S. 2"));
  add(jung, "Ehevertrag", "Biel", "2015.01.02", Cite("Notariat Biel", "Nr. 8"));
  Run(false);
  const std::string karl = Page(Sheet(alt));
  // Birth 1, own sources 2 and 3, the entry 4, the wedding 5, the engagement 6.
  EXPECT_TRUE(Has(karl, "<br><span class=\"diverses\">Verlobung: 01.06.1849 Thun</span><sup class=\"zitat\"><a href=\"" +
                            Sheet(alt) + "#zitat6\">6</a></sup></td></tr>"))
      << karl;
  EXPECT_TRUE(Has(karl, "<span class=\"feldname\">Verlobung: </span><a href=\"" + SourcePage("Ehebuch Bern") +
                            "\"><span class=\"quelle\">Ehebuch Bern</span></a>: S. 2</td></tr>"))
      << karl;
  EXPECT_TRUE(Has(Page(Sheet(bertaId)), "Verlobung: 01.06.1849 Thun"));
  for (const char* part : {"Ehevertrag", "Biel", "Notariat"}) EXPECT_FALSE(Has(karl, part)) << part;
  EXPECT_FALSE(fs::exists(out + SourcePage("Notariat Biel")));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  EXPECT_EQ(MarkupFaults(out), std::vector<std::string>());
}

// The source directory's keys are the fields' texts; a key whose source has
// a page links it beside the list; without sheets there are no such pages.
TEST_F(SourcePagesTest, TheSourceDirectoryLinksTheSourcePages) {
  Run(false);
  const std::string directory = Page("quellen.html");
  EXPECT_TRUE(Has(directory,
                  "KB Bern: S. 4</a> (1) <a class=\"eigeneseite\" href=\"" + SourcePage("KB Bern") + "\">Angaben</a>"))
      << directory;
  EXPECT_TRUE(Has(directory, "Chronik &lt;Alt&gt;</a> (1) <a class=\"eigeneseite\" href=\"" +
                                 SourcePage("Chronik <Alt>") + "\">Angaben</a>"))
      << directory;
  EXPECT_FALSE(Has(directory, "Privatarchiv")) << directory;  // withheld with Lena
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());

  fs::remove_all(out);
  Run(false, false);
  const std::string bare = Page("quellen.html");
  EXPECT_TRUE(Has(bare, "KB Bern: S. 4</a> (1)</span>")) << bare;
  EXPECT_FALSE(Has(bare, "eigeneseite")) << bare;
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST_F(SourcePagesTest, LivingShownFullyCiteAsEveryoneElse) {
  Run(true);
  const std::string kb = Page(SourcePage("KB Bern"));
  EXPECT_TRUE(Has(kb, "<a href=\"" + Sheet(jung) + "\">")) << kb;
  EXPECT_TRUE(Has(kb, "<span class=\"feldname\">Geburt: S. 77</span>")) << kb;
  EXPECT_TRUE(Has(Page(SourcePage("Privatarchiv Jung")), "<a href=\"" + Sheet(jung) + "\">"));
  EXPECT_TRUE(Has(Page(Sheet(jung)), "<span class=\"quelle\">Privatarchiv Jung</span></a>: Brief 3"));
  EXPECT_TRUE(Has(Page(SourcePage("Ehebuch Bern")), "<span class=\"feldname\">Heirat: S. 1; Heirat: S. 5</span>"));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST_F(SourcePagesTest, ASecondRunKnowsTheSourcePagesAsItsOwn) {
  Run(false);
  Run(false);
  EXPECT_TRUE(prompter.asked.empty());
  struct Case {
    std::string name;
    bool own;
  };
  for (const Case& c : {Case{"quelle12.html", true}, Case{"quelle.html", false}, Case{"quelle1x.html", false},
                        Case{"quellen.html", true}, Case{"quelle12.htm", false}})
    EXPECT_EQ(IsSheetGeneratorFile(c.name, "html"), c.own) << c.name;
}

}  // namespace
