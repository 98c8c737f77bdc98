// The person sheet run over a small family: which files it writes, that
// every database text is escaped wherever it lands, that every local link
// resolves, the photos, the selection, the source levels, the questions
// before writing, and pages that tidy finds clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "core/CodePage.h"
#include "core/ConfigRecords.h"
#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/PersonSelection.h"
#include "db/SourceRegister.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlSheetGenerator.h"
#include "html/SheetFiles.h"
#include "tests/core/CaseName.h"
#include "tests/html/HtmlFamily.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

// Gives a person's sheet path as SheetFile builds it with the extension "html", so expectations
// follow whatever folder SheetFile puts the sheet in rather than a fixed name.
std::string Sheet(int id) { return SheetFile(id, "html"); }

// Plain substring test; an empty part would always count as found.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Checks the exact set of files the default run writes. The run's output is checked for broken
// links first, and only then are faulty pages planted, so the second BrokenLinks call checks the
// checker.
TEST_F(HtmlTest, WritesEveryPageAndEveryLocalLinkResolves) {
  RunSheets();
  // The fixed pages every run writes in this family: the start page, the album, the search page,
  // the directories and the person lists, one for each key.
  std::vector<std::string> expected = {"berufe.html",
                                       "buergerorte.html",
                                       "fotos.html",
                                       "index.html",
                                       "nachnamen.html",
                                       "orte.html",
                                       "personenlisteNachBeruf.html",
                                       "personenlisteNachBuergerort.html",
                                       "personenlisteNachGeburt.html",
                                       "personenlisteNachName.html",
                                       "personenlisteNachOrt.html",
                                       "personenlisteNachQuelle.html",
                                       "personenlisteNachTod.html",
                                       "personenlisteNachVorname.html",
                                       "quellen.html",
                                       "suche.html",
                                       "vornamen.html"};
  // All six persons of the family get a sheet, since nothing is deselected.
  for (int id : {grandfather, grandmother, father, mother, son, daughter}) expected.push_back(Sheet(id));
  // A page for each source the father's sheet cites.
  for (const char* title : {"A", kEvilSource})
    expected.push_back("quelle" + std::to_string(FindSource(*AhnenDB, title)) + ".html");
  // Sorted because the comparison with Pages() is by order, which only holds if Pages() also
  // yields its names sorted.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Pages(), expected);
  EXPECT_TRUE(fs::exists(out + "orvelin.css"));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  // The checker itself must see a broken link.
  dir.Write("web1/kaputt.html", "<a href=\"karteiblaetter/0/karteiblatt999.html\">x</a><a href=\"orte.html#fehlt\">y</a>");
  // And follow a page's base link as a browser does: from the output
  // folder, a lone fragment to that folder, not to the page.
  fs::create_directories(out + "unten/tief");
  // With base "../../" every relative link resolves from the output folder. "orte.html" exists
  // there. "#oben" then points at the folder, not at this page, so it breaks. "tief/seite.html"
  // looks for out/tief/seite.html, not out/unten/tief/seite.html, so it breaks.
  // "../web1/orte.html" leaves and comes back to an existing page. "../draussen.html" leaves for a
  // file that is not there.
  dir.Write("web1/unten/tief/seite.html",
            "<base href=\"../../\"><a href=\"orte.html\">gut</a><a href=\"#oben\">x</a><a href=\"tief/seite.html\">y</a>"
            "<a href=\"../web1/orte.html\">z</a><a href=\"../draussen.html\">w</a>");
  // Sorted so the check does not depend on the order BrokenLinks reports in.
  std::vector<std::string> broken = BrokenLinks(out);
  std::sort(broken.begin(), broken.end());
  EXPECT_EQ(broken, (std::vector<std::string>{"kaputt.html: karteiblaetter/0/karteiblatt999.html",
                                              "kaputt.html: orte.html#fehlt", "unten/tief/seite.html: #oben",
                                              "unten/tief/seite.html: ../draussen.html",
                                              "unten/tief/seite.html: tief/seite.html"}));
  // Only the link that ends outside counts as leaving; "../web1/orte.html" steps out but lands
  // inside the folder again.
  EXPECT_EQ(LinksLeavingFolder(out), (std::vector<std::string>{"unten/tief/seite.html: ../draussen.html"}));
}

// One place where a hostile database text lands, with the escaped form it must take there; name
// becomes the test case's name through NameCases.
struct EscapedCase {
  const char* name;
  const char* page;  // "father" / "mother" stand for their sheets
  const char* part;  // as it must stand in the page
};

class HtmlEscapedTest : public HtmlTest, public ::testing::WithParamInterface<EscapedCase> {};

// Page names other than "father" and "mother" are taken as file names in the output folder as they
// stand.
TEST_P(HtmlEscapedTest, DatabaseTextStandsEscapedInItsPage) {
  RunSheets();
  std::string page = GetParam().page;
  if (page == "father") page = Sheet(father);
  if (page == "mother") page = Sheet(mother);
  EXPECT_TRUE(Has(Page(page), GetParam().part)) << page;
}

// The expected parts show the escaping rules. In element text, & < > become entities, while double
// quotes stay raw, as in "Ried". Inside the alt attribute a quote becomes &quot;. As a link
// fragment or id, the same place name is percent-encoded instead: space %20, & %26, quote %22, <
// %3C, > %3E. Directory entries end with the count of persons, here (1).
INSTANTIATE_TEST_SUITE_P(
    Places, HtmlEscapedTest,
    ::testing::Values(
        EscapedCase{"mother_heading", "mother",
                    "<h2 class=\"karteiblatttitle\">Rosa &lt;script&gt;alert('n')&lt;/script&gt;</h2>"},
        EscapedCase{"mother_title", "mother", "<title>Karteiblatt Familie &lt;Meier&gt; &amp; Co Rosa &lt;script&gt;"},
        EscapedCase{"father_place", "father", "<span class=\"ort\">Au &amp; \"Ried\" &lt;b&gt;</span>"},
        EscapedCase{"father_comment", "father",
                    "<span class=\"kommentar\">Notiz &lt;img src=x onerror=alert(1)&gt; &amp; 'mehr'</span>"},
        EscapedCase{"father_source", "father",
                    "<span class=\"quelle\">Kirchenbuch &lt;i&gt;A&lt;/i&gt; &amp; B</span>"},
        EscapedCase{"father_entry_title", "father", "Hobby &lt;x&gt;:"},
        EscapedCase{"father_entry_text", "father", "&lt;em&gt;frei&lt;/em&gt; &amp; \"x\""},
        EscapedCase{"father_link", "father", "<span class=\"link\">Pate &lt;s&gt;</span>"},
        EscapedCase{"father_image_alt", "father", "alt=\"Bild &quot;1&quot; &lt;u&gt;\""},
        EscapedCase{"father_person_ref", "father",
                    "<span class=\"personref\">Rosa &lt;script&gt;alert('n')&lt;/script&gt; (1882-)"},
        EscapedCase{"fotos", "fotos.html", "<span class=\"mediatitel\">Bild \"1\" &lt;u&gt;</span>"},
        EscapedCase{
            "orte", "orte.html",
            "<a href=\"personenlisteNachOrt.html#Au%20%26%20%22Ried%22%20%3Cb%3E\">Au &amp; \"Ried\" &lt;b&gt;</a>"},
        EscapedCase{"personenlisteNachOrt", "personenlisteNachOrt.html",
                    "id=\"Au%20%26%20%22Ried%22%20%3Cb%3E\">Au &amp; \"Ried\" &lt;b&gt;</h3>"},
        EscapedCase{"quellen", "quellen.html", "Kirchenbuch &lt;i&gt;A&lt;/i&gt; &amp; B</a> (1)"},
        EscapedCase{"nachnamen", "nachnamen.html", "&lt;script&gt;alert('n')&lt;/script&gt;</a> (1)"},
        EscapedCase{"buergerorte", "buergerorte.html", "Au &amp; \"Ried\" &lt;b&gt;</a> (1)"},
        EscapedCase{"index", "index.html", "<h1 class=\"indextitle\">Familie &lt;Meier&gt; &amp; Co</h1>"}),
    NameCases(&EscapedCase::name));

// Scans every page for elements whose markup came from database text. The second check feeds the
// raw hostile name in unescaped and expects two "script" findings, so a page with leaked markup
// could not pass unseen.
TEST_F(HtmlTest, NoPageHoldsAnElementFromTheDatabase) {
  RunSheets();
  for (const std::string& page : Pages()) EXPECT_EQ(ForeignElements(Page(page)), std::vector<std::string>()) << page;
  // The check sees markup that slipped through.
  EXPECT_EQ(ForeignElements("<p>" + std::string(kEvilName) + "</p>"), (std::vector<std::string>{"script", "script"}));
}

// With Windows-1252 chosen, a character the code page holds is written as its single byte, and one
// it lacks becomes a numeric reference. Ω (U+03A9) is written as &#937;. The UTF-8 form of Ä must
// not appear at all.
TEST_F(HtmlTest, PagesAreInTheirDeclaredCodePageWithReferencesForTheRest) {
  auto p = db().getPersonDetail(daughter);
  p->Vorname = "Ωmega";
  db().update(*p);
  THtmlSettings s = Settings();
  s.charset = THtmlCharset::Windows1252;
  RunSheets(THtmlSheetOptions(), s);
  const std::string bytes = ReadFileBytes(out + Sheet(mother));
  EXPECT_TRUE(Has(bytes, "<meta charset=\"windows-1252\">"));
  EXPECT_TRUE(Has(bytes, "\xC4gerten"));  // "Ä" as one byte of code page 1252
  EXPECT_FALSE(Has(bytes, "Ägerten"));
  EXPECT_TRUE(Has(ReadFileBytes(out + Sheet(daughter)), "&#937;mega"));
  // The page ends with the closing tag followed by CR LF.
  EXPECT_TRUE(Has(bytes, "</html>\r\n"));
}

// The default is UTF-8: Ä stays in its UTF-8 bytes, Ω is written as itself, and no single 1252
// byte for Ä appears.
TEST_F(HtmlTest, PagesAreUtf8ByDefaultWithoutReferences) {
  auto p = db().getPersonDetail(daughter);
  p->Vorname = "Ωmega";
  db().update(*p);
  RunSheets();
  const std::string bytes = ReadFileBytes(out + Sheet(mother));
  EXPECT_TRUE(Has(bytes, "<meta charset=\"utf-8\">"));
  EXPECT_TRUE(Has(bytes, "Ägerten"));
  EXPECT_FALSE(Has(bytes, "\xC4gerten"));
  EXPECT_TRUE(Has(ReadFileBytes(out + Sheet(daughter)), "Ωmega"));
}

// Both pictures are named bild1.png but lie in different folders; copying puts the second under
// bild1_2.png, so neither overwrites the other. The byte checks prove which original went to which
// name.
TEST_F(HtmlTest, PhotosOfTheSameNameFromTwoFoldersAreCopiedApart) {
  THtmlSettings s = Settings();
  s.fotosKopieren = true;
  RunSheets(THtmlSheetOptions(), s);
  const std::string album = Page("fotos.html");
  EXPECT_TRUE(Has(album, "src=\"fotos/bild1.png\""));
  EXPECT_TRUE(Has(album, "src=\"fotos/bild1_2.png\""));
  // Each person's sheet shows its own picture.
  EXPECT_TRUE(Has(Page(Sheet(father)), "src=\"fotos/bild1.png\""));
  EXPECT_TRUE(Has(Page(Sheet(mother)), "src=\"fotos/bild1_2.png\""));
  EXPECT_EQ(dir.Read("web1/fotos/bild1.png"), "erstes Bild");
  EXPECT_EQ(dir.Read("web1/fotos/bild1_2.png"), "zweites Bild");
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// Without copying, image links lead from the output folder back to each picture's own folder, and
// no fotos folder is made.
TEST_F(HtmlTest, WithoutCopyingPhotosAreLinkedWhereTheyAre) {
  THtmlSettings s = Settings();
  s.fotosKopieren = false;
  RunSheets(THtmlSheetOptions(), s);
  EXPECT_TRUE(Has(Page("fotos.html"), "src=\"../a/bild1.png\""));
  EXPECT_TRUE(Has(Page("fotos.html"), "src=\"../b/bild1.png\""));
  EXPECT_FALSE(fs::exists(out + "fotos"));
}

// The album still copies its pictures when sheets are switched off, and then no page may link to a
// sheet, or the links would break.
TEST_F(HtmlTest, AlbumCopiesItsPhotosWithSheetsOff) {
  THtmlSettings s = Settings();
  s.fotosKopieren = true;
  s.fotosZeigen = true;
  THtmlSheetOptions o;
  o.pages[hpSheets] = false;
  RunSheets(o, s);
  EXPECT_EQ(dir.Read("web1/fotos/bild1.png"), "erstes Bild");
  EXPECT_EQ(dir.Read("web1/fotos/bild1_2.png"), "zweites Bild");
  EXPECT_FALSE(fs::exists(out + Sheet(father)));
  // No sheets, so no person links at all, and still nothing broken.
  EXPECT_FALSE(Has(Page("fotos.html"), "karteiblatt"));
  EXPECT_FALSE(Has(Page("personenlisteNachName.html"), "karteiblatt"));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// A medium whose file is missing is named by text but gets no src or href ending in its file name.
// An existing PDF on the same sheet is copied and linked.
TEST_F(HtmlTest, MissingMediaFileIsNamedButNotLinked) {
  RunSheets();
  const std::string sheet = Page(Sheet(son));
  EXPECT_TRUE(Has(sheet, "verloren"));
  EXPECT_FALSE(Has(sheet, "fehlt.png\""));
  // Copied in by default, as every medium shown.
  EXPECT_TRUE(Has(sheet, "<a href=\"fotos/brief.pdf\"><span class=\"filename\">brief.pdf</span></a>"));
}

// Only the father and the son are selected. Sheets exist just for them, so the grandfather on the
// father's sheet must appear as plain text, not as a link to a sheet that was never written. The
// first-name directory leaves out the unselected Johann.
TEST_F(HtmlTest, SelectedPersonsLinkOnlyToSheetsThatAreWritten) {
  ClearSelection();
  SelectPerson(father);
  SelectPerson(son);
  THtmlSheetOptions o;
  o.selectedOnly = true;
  RunSheets(o, Settings());
  EXPECT_TRUE(fs::exists(out + Sheet(father)));
  EXPECT_TRUE(fs::exists(out + Sheet(son)));
  EXPECT_FALSE(fs::exists(out + Sheet(grandfather)));
  const std::string sheet = Page(Sheet(father));
  // The unselected father of the sheet is shown, not linked; the son is linked.
  EXPECT_TRUE(Has(sheet, "<span class=\"personref\">Johann Meier"));
  EXPECT_FALSE(Has(sheet, Sheet(grandfather)));
  EXPECT_TRUE(Has(sheet, "href=\"" + Sheet(son) + "\""));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  EXPECT_FALSE(Has(Page("vornamen.html"), "Johann"));
}

// The regex also accepts negative numbers, so a span computed as zero or less is caught by the
// check, not skipped by the match. At least one span must be found, so the loop cannot pass by
// matching nothing.
TEST_F(HtmlTest, SourceOfTwelveLevelsGetsSpansOfAtLeastOne) {
  RunSheets();
  const std::string page = Page("personenlisteNachQuelle.html");
  ASSERT_TRUE(Has(page, ">Wort</h3>"));
  const std::regex colspan("colspan=\"(-?[0-9]+)\"");
  int spans = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), colspan); it != std::sregex_iterator(); ++it) {
    EXPECT_GE(std::stoi((*it)[1]), 1);
    ++spans;
  }
  EXPECT_GT(spans, 0);
  // Persons span the whole width: twelve columns for twelve levels.
  EXPECT_TRUE(Has(page, "<td colspan=\"12\" class=\"verzeichnisEntry\">"));
}

// Each of a person's first names gets its own directory entry: Anna and Maria are listed
// separately, each with count 1. The birth list leaves Emma out. It has anchors for 1850, 1880 and
// 1910, and gives the span of dates from the earliest to the latest.
TEST_F(HtmlTest, KeysAreSplitAndDateListsLeaveOutPersonsWithoutDates) {
  RunSheets();
  const std::string firstNames = Page("vornamen.html");
  EXPECT_TRUE(Has(firstNames, ">Anna</a> (1)"));
  EXPECT_TRUE(Has(firstNames, ">Maria</a> (1)"));
  EXPECT_TRUE(Has(Page("berufe.html"), ">Wirt</a> (1)"));
  const std::string births = Page("personenlisteNachGeburt.html");
  EXPECT_FALSE(Has(births, "Emma"));
  EXPECT_TRUE(Has(births, "<a href=\"personenlisteNachGeburt.html#1850\">1850</a>"));
  EXPECT_TRUE(Has(births, "<a href=\"personenlisteNachGeburt.html#1880\">1880</a>"));
  EXPECT_TRUE(Has(births, "<a href=\"personenlisteNachGeburt.html#1910\">1910</a>"));
  EXPECT_TRUE(Has(births, "01.03.1850 bis 01.01.1910"));
}

// On No the run ends as Declined before writing anything: no start page, no style sheet, the
// user's page unchanged, and exactly one question, which names the other files.
TEST_F(HtmlTest, AsksBeforeWritingIntoADirectoryWithOtherFiles) {
  fs::create_directories(out);
  dir.Write("web1/meine.html", "eigene Seite");
  prompter.answers = {PromptAnswer::No};
  THtmlSheetGenerator generator(*AhnenDB, Settings(), THtmlSheetOptions());
  EXPECT_EQ(generator.Run(out, prompter, UnwatchedRun()).status, THtmlSheetResult::Declined);
  EXPECT_FALSE(fs::exists(out + "index.html"));
  EXPECT_FALSE(fs::exists(out + "orvelin.css"));
  EXPECT_EQ(dir.Read("web1/meine.html"), "eigene Seite");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_TRUE(Has(prompter.asked[0].text, "enthält bereits andere Dateien"));
}

// A second run into its own folder asks nothing. Once the user edits the style sheet, the next run
// asks once, and No keeps the edited file byte for byte.
TEST_F(HtmlTest, SecondRunAsksNothingButAChangedStyleSheetIsKeptOnNo) {
  RunSheets();
  RunSheets();
  EXPECT_TRUE(prompter.asked.empty());
  dir.Write("web1/orvelin.css", "body { color:green; }");
  prompter.answers = {PromptAnswer::No};
  RunSheets();
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(dir.Read("web1/orvelin.css"), "body { color:green; }");
}

// The missing picture must carry the same filename span on the sheet, in the album and in the
// family book. The family book is written into a folder of its own, away from the sheets' pages.
TEST_F(HtmlTest, MissingPictureIsNamedAlikeOnSheetAlbumAndFamilyBook) {
  const std::string named = "<span class=\"filename\">fehlt.png</span>";
  RunSheets();
  EXPECT_TRUE(Has(Page(Sheet(son)), named));
  const std::string album = Page("fotos.html");
  EXPECT_TRUE(Has(album, named)) << album;
  EXPECT_FALSE(Has(album, "fehlt.png\""));
  // Found pictures link their original.
  EXPECT_TRUE(Has(album, "<a href=\"fotos/bild1.png\"><img src=\"fotos/bild1.png\"")) << album;
  out = dir.File("ofb/");
  TFamilyBookPages book(*AhnenDB, Settings(), TFamilyBookOptions());
  ASSERT_EQ(book.Run(out, prompter, UnwatchedRun()).status, TFamilyBookResult::Written);
  const std::string entries = Page("ofb.html");
  EXPECT_TRUE(Has(entries, named)) << entries;
  EXPECT_FALSE(Has(entries, "fehlt.png\""));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// With the album and the places directory off, the menu holds only the pages written. The start
// page is skipped because the loop does not require it to carry this menu.
TEST_F(HtmlTest, EveryPageShowsTheMenuOfThePagesWritten) {
  THtmlSheetOptions o;
  o.pages[hpAlbum] = false;
  o.pages[hpPlaces] = false;  // the places then lead to their list
  RunSheets(o, Settings());
  const std::string menu =
      "<nav class=\"menu\"><a href=\"index.html\">Startseite</a> <a href=\"nachnamen.html\">Familiennamen</a> "
      "<a href=\"personenlisteNachOrt.html\">Orte</a> <a href=\"personenlisteNachGeburt.html\">Daten</a> "
      "<a href=\"suche.html\">Suche</a> </nav>";
  for (const std::string& page : Pages()) {
    if (page == "index.html") continue;
    EXPECT_NE(Page(page).find(menu), std::string::npos) << page;
  }
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// The son's ancestor table lists, in text order, the paternal grandfather, the paternal
// grandmother, the father and the mother.
TEST_F(HtmlTest, SheetShowsThreeGenerationsOfAncestors) {
  RunSheets();
  const std::string sheet = Page(Sheet(son));
  const std::size_t at = sheet.find("<table class=\"ahnentafel\">");
  ASSERT_NE(at, std::string::npos) << sheet;
  // Cuts from the table's start to its first closing tag; if none were found, substr would take
  // the rest of the page.
  const std::string table = sheet.substr(at, sheet.find("</table>", at) - at);
  // Grandparents on the father's side, none known on the mother's.
  const std::size_t johann = table.find(Sheet(grandfather) + "\">");
  const std::size_t anna = table.find(Sheet(grandmother) + "\">");
  const std::size_t karl = table.find(Sheet(father) + "\">");
  const std::size_t rosa = table.find(Sheet(mother) + "\">");
  ASSERT_NE(johann, std::string::npos) << table;
  ASSERT_NE(anna, std::string::npos) << table;
  EXPECT_LT(johann, anna);
  EXPECT_LT(anna, karl);
  EXPECT_LT(karl, rosa);
  // The two unknown maternal grandparents are empty cells of width 1. The son as proband spans all
  // 4 grandparent columns.
  EXPECT_NE(table.find("<td colspan=\"1\">&nbsp;</td><td colspan=\"1\">&nbsp;</td></tr>"), std::string::npos) << table;
  EXPECT_NE(table.find("<td colspan=\"4\" class=\"proband\">Fritz Meier</td>"), std::string::npos) << table;
  // A person without known parents has none.
  EXPECT_EQ(Page(Sheet(grandfather)).find("ahnentafel"), std::string::npos);
}

// With parts capped at 300 bytes, the lists and the first-name directory each spill into a "-2"
// part at least.
TEST_F(HtmlTest, ListsSplitIntoPartsAreReachedFromTheirDirectoriesAndIndexes) {
  THtmlSheetOptions o;
  o.pageBytes = 300;
  RunSheets(o, Settings());
  const std::vector<std::string> pages = Pages();
  for (const char* part : {"personenlisteNachVorname-2.html", "personenlisteNachGeburt-2.html"})
    EXPECT_NE(std::find(pages.begin(), pages.end(), part), pages.end()) << part << ::testing::PrintToString(pages);
  // A directory links each key to the part of the list that holds it; the
  // directory is in parts too at this size.
  EXPECT_NE(std::find(pages.begin(), pages.end(), "vornamen-2.html"), pages.end());
  std::string firstNames;
  for (const std::string& page : pages)
    if (page.rfind("vornamen", 0) == 0) firstNames += Page(page);
  EXPECT_TRUE(std::regex_search(firstNames, std::regex("href=\"personenlisteNachVorname-\\d+\\.html#Maria\"")))
      << firstNames;
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  EXPECT_EQ(MarkupFaults(out), std::vector<std::string>());
  // A run with whole lists again removes the parts.
  RunSheets();
  EXPECT_FALSE(std::filesystem::exists(out + "personenlisteNachVorname-2.html"));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// While no list is chosen, HtmlAttributeNumbers returns the stored list with one more number,
// "25", after "27". The defaults then show the partners line on sheets. Once the list counts as
// given, it is returned unchanged, and the partners line disappears.
TEST_F(HtmlTest, SheetsNamePartnersByDefaultWhileThePrintedFamilyBookKeepsItsList) {
  // A new project has chosen no list for the HTML pages and the family book.
  ASSERT_FALSE(AttributesChosen(Config->DruckOFB, "DruckOFB"));
  EXPECT_EQ(Config->DruckOFB.Attribut, (std::vector<std::string>{"28", "26", "27", "5", "0", "101", "21"}));
  EXPECT_EQ(HtmlAttributeNumbers(Config->DruckOFB),
            (std::vector<std::string>{"28", "26", "27", "25", "5", "0", "101", "21"}));
  const THtmlSettings defaults = ReadHtmlSettings(*Config);
  EXPECT_TRUE(defaults.Has("Ehen, Partnerschaften"));
  RunSheets(THtmlSheetOptions(), defaults);
  const std::string sheet = Sheet(father);
  EXPECT_TRUE(Has(Page(sheet), "Ehen/Partner:")) << Page(sheet);
  // A list the user stored is taken as it stands, even the default one.
  Config->DruckOFB.AttributGiven = true;
  EXPECT_EQ(HtmlAttributeNumbers(Config->DruckOFB), Config->DruckOFB.Attribut);
  RunSheets(THtmlSheetOptions(), ReadHtmlSettings(*Config));
  EXPECT_FALSE(Has(Page(sheet), "Ehen/Partner:"));
}

// Every page is checked for each combination of two code pages and two part sizes, with pictures
// copied, so split lists, copied media and both encodings all pass tidy. A status of 0 counts as
// clean.
TEST_F(HtmlTest, TidyFindsNoErrorsOrWarnings) {
  if (!TidyAvailable()) GTEST_SKIP() << "tidy is not installed";
  for (THtmlCharset charset : {THtmlCharset::Utf8, THtmlCharset::Windows1252}) {
    for (std::size_t bytes : {kPagePartBytes, std::size_t{300}}) {
      THtmlSettings s = Settings();
      s.fotosKopieren = true;
      s.charset = charset;
      THtmlSheetOptions o;
      o.pageBytes = bytes;
      RunSheets(o, s);
      for (const std::string& page : Pages()) {
        int status = -1;
        const std::string messages = TidyMessages(out + page, status);
        EXPECT_EQ(status, 0) << CharsetName(charset) << " " << bytes << " " << page << "\n" << messages;
      }
    }
  }
  // The check sees a broken page.
  dir.Write("web1/kaputt.html", "<!DOCTYPE html><html><head><title>x</title></head><body><p><table></p></body></html>");
  int status = -1;
  TidyMessages(out + "kaputt.html", status);
  EXPECT_NE(status, 0);
}

}  // namespace

namespace {

// A display-option pair and the death sign the full entry must show for it.
struct SignCase {
  const char* name;
  bool specialFont;
  bool juedisch;
  const char* deathSign;
};

class HtmlSignsTest : public HtmlTest, public ::testing::WithParamInterface<SignCase> {};

// The full form, not the compact one, writes the entry with birth, death and id. The death sign
// between them is the only part that varies with the options.
TEST_P(HtmlSignsTest, FullEntriesCarryTheSignsOfTheDisplayOptions) {
  THtmlSettings s = Settings();
  s.specialFont = GetParam().specialFont;
  s.juedischeZeichen = GetParam().juedisch;
  THtmlSheetOptions o;
  o.compactForm = false;
  RunSheets(o, s);
  // The father on his son's sheet, linked, in the full form.
  const std::string expected = "<a href=\"" + Sheet(father) + "\"><span class=\"personref\">Karl Meier, * " +
                               "<span class=\"geburt\">05.05.1880</span>, " + GetParam().deathSign +
                               " <span class=\"tod\">02.02.1950</span>, <span class=\"id\">[" + std::to_string(father) +
                               "]</span></span></a>";
  EXPECT_TRUE(Has(Page(Sheet(son)), expected)) << Page(Sheet(son));
}

// The father with all four events: his sheet has a row for each, his
// entry on his son's sheet names each with its sign, both in the order
// birth, baptism, death, burial.
TEST_F(HtmlTest, SheetsAndEntriesGiveTheFourEventsInOrder) {
  // The date fields are stored as year.month.day and shown as day.month.year, so "1880.05.09"
  // appears as 09.05.1880. TodZusatz 1 makes the death date appear as "vor 02.02.1950".
  auto p = AhnenDB->getPersonDetail(father);
  p->GeburtOrt = "Lindau";
  p->Taufe = "1880.05.09";
  p->TaufeOrt = "St. Stephan";
  p->TaufeQuelle = "Taufbuch";
  p->TodZusatz = 1;
  p->Bestattung = "1950.02.05";
  p->BestattungOrt = "Friedhof Ulm";
  AhnenDB->update(*p);
  THtmlSettings s = Settings();
  s.specialFont = false;
  s.juedischeZeichen = false;
  THtmlSheetOptions o;
  o.compactForm = false;
  RunSheets(o, s);

  // One sheet row: the label cell with its field name and the value cell wrapped in the event's
  // class.
  auto row = [](const std::string& label, const std::string& cls, const std::string& value) {
    return "<td class=\"label\"><span class=\"feldname\">" + label + "</span></td><td class=\"wert\"><span class=\"" +
           cls + "\">" + value + "</span></td>";
  };
  auto at = [](const std::string& cls, const std::string& text) {
    return "<span class=\"" + cls + "\">" + text + "</span>";
  };
  const std::string in = "<span class=\"feldname\"> in </span>";
  // A fact's citations are numbered in sheet order: the events', then the person's own.
  // Each leads down its own page, which lies below the folder its links start from.
  auto mark = [&](const std::string& n) {
    return "<sup class=\"zitat\"><a href=\"" + Sheet(father) + "#zitat" + n + "\">" + n + "</a></sup>";
  };
  // Each event row is looked up whole, with its place and citation mark, and the positions then
  // prove the order.
  const std::string sheet = Page(Sheet(father));
  const std::size_t birth =
      sheet.find(row("Geburt:", "geburt",
                     at("geburt", "05.05.1880") + in + at("geburt", "Lindau") + mark("1")));
  const std::size_t baptism = sheet.find(
      row("Taufe:", "taufe", at("taufe", "09.05.1880") + in + at("taufe", "St. Stephan") + mark("2")));
  const std::size_t death = sheet.find(row("Tod:", "tod", at("tod", "vor 02.02.1950")));
  const std::size_t burial = sheet.find(
      row("Bestattung:", "bestattung", at("bestattung", "05.02.1950") + in + at("bestattung", "Friedhof Ulm")));
  ASSERT_NE(birth, std::string::npos) << sheet;
  ASSERT_NE(baptism, std::string::npos) << sheet;
  ASSERT_NE(death, std::string::npos) << sheet;
  ASSERT_NE(burial, std::string::npos) << sheet;
  EXPECT_LT(birth, baptism);
  EXPECT_LT(baptism, death);
  EXPECT_LT(death, burial);
  // The list under the sheet: each line the field, the source linked to its page, the page.
  const auto line = [](const std::string& n, const std::string& field, const std::string& title,
                       const std::string& rest) {
    return "<tr id=\"zitat" + n + "\"><td class=\"nummer\"><i><span class=\"feldname\">" + n +
           "</span></i></td><td><span class=\"feldname\">" + field + ": </span><a href=\"quelle" +
           std::to_string(FindSource(*AhnenDB, title)) + ".html\"><span class=\"quelle\">" + title + "</span></a>" +
           rest + "</td></tr>";
  };
  const std::size_t first = sheet.find(line("1", "Geburt", "A", ": B:C:D:E:F:G:H:I:J:K:Wort"));
  const std::size_t second = sheet.find(line("2", "Taufe", "Taufbuch", ""));
  ASSERT_NE(first, std::string::npos) << sheet;
  ASSERT_NE(second, std::string::npos) << sheet;
  // The citation list follows the last event row, with citation 1 before 2, matching the marks.
  EXPECT_LT(burial, first);
  EXPECT_LT(first, second);

  // A parent is read without his places: the entry gives the dates alone.
  const std::string entry = "Karl Meier, * " + at("geburt", "05.05.1880") + ", ~ " + at("taufe", "09.05.1880") +
                            ", + " + at("tod", "vor 02.02.1950") + ", = " + at("bestattung", "05.02.1950") + ", " +
                            at("id", "[" + std::to_string(father) + "]");
  EXPECT_TRUE(Has(Page(Sheet(son)), entry)) << Page(Sheet(son));

  // Without "Taufe & Bestattung" the sheet leaves baptism and burial out.
  s.attributes.reset(102);
  RunSheets(o, s);
  const std::string plain = Page(Sheet(father));
  // The death row stays, unchanged, without the baptism and burial attribute.
  EXPECT_TRUE(Has(plain, row("Tod:", "tod", at("tod", "vor 02.02.1950"))));
  EXPECT_FALSE(Has(plain, "Taufe:"));
  EXPECT_FALSE(Has(plain, "Bestattung:"));
}

// Four cases cover both options on and off. Plain text uses "+" or "^"; the special font wraps a
// character reference in a span with a fixed Arial font.
INSTANTIATE_TEST_SUITE_P(
    Options, HtmlSignsTest,
    ::testing::Values(
        SignCase{"plain_cross", false, false, "+"}, SignCase{"plain_jewish", false, true, "^"},
        SignCase{"font_cross", true, false,
                 "<span class=\"genealogiezeichen\" style=\"font-family:Arial,sans-serif;\">&#x2020;</span>"},
        SignCase{"font_jewish", true, true,
                 "<span class=\"genealogiezeichen\" style=\"font-family:Arial,sans-serif;\">&#x25B2;</span>"}),
    NameCases(&SignCase::name));

}  // namespace
