// Pages that grow with the database stay below 1 MB a part: a key of many
// persons goes on in the next part under its heading with "(Fortsetzung)",
// and a source's page cited by many persons goes on likewise, each part
// with the source's details. Every person is in exactly one part.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "db/AhnenDB.h"
#include "db/Sqlite.h"
#include "db/SourceRegister.h"
#include "html/HtmlCitations.h"
#include "html/HtmlEscape.h"
#include "html/HtmlSheetGenerator.h"
#include "html/PagedPage.h"
#include "html/SheetFiles.h"
#include "tests/html/HtmlFamily.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

// How often the text occurs in the text of every part whose name begins so.
int Occurrences(const std::string& dir, const std::string& prefix, const std::string& text) {
  int n = 0;
  for (const std::string& page : PageNames(dir)) {
    if (page.rfind(prefix, 0) != 0) continue;
    const std::string t = PageText(dir, page);
    for (std::size_t at = t.find(text); at != std::string::npos; at = t.find(text, at + 1)) ++n;
  }
  return n;
}

// Every file of the folder (photo folders included) below the limit.
std::vector<std::string> LargeFiles(const std::string& dir) {
  std::vector<std::string> large;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.file_size() >= kPagePartBytes)
      large.push_back(e.path().filename().string() + " " + std::to_string(e.file_size()));
  return large;
}

constexpr int kPersons = 20000;

TEST_F(HtmlTest, ASourceOfTwentyThousandPersonsGoesOnInPartsBelowOneMegabyte) {
  {
    TTransaction tx(AhnenDB->Connection());
    for (int n = 1; n <= kPersons; ++n) {
      TPersonDetail p;
      p.Vorname = "Person" + std::to_string(n);
      p.Nachname = "Basler";
      p.Geburt = "1800.01.01";
      p.Quelle = "Kirchenbuch Basel";
      AhnenDB->insert(p);
    }
    tx.Commit();
  }
  THtmlSheetOptions o;
  o.pages.fill(false);
  o.pages[hpListSource] = o.pages[hpListLastName] = o.pages[hpSources] = true;
  RunSheets(o, Settings());
  EXPECT_EQ(LargeFiles(out), std::vector<std::string>());
  for (const std::string& list : {"personenlisteNachQuelle", "personenlisteNachName"}) {
    ASSERT_TRUE(fs::exists(out + list + "-2.html")) << list;
    const std::string second = PageText(out, list + "-2.html");
    const std::string key = list == "personenlisteNachQuelle" ? "Kirchenbuch Basel" : "Basler";
    EXPECT_NE(second.find(">" + key + " (Fortsetzung)</h3>"), std::string::npos) << list;
    // The key's anchor stands once, on the part that opens it.
    EXPECT_EQ(Occurrences(out, list, "id=\"" + AnchorName(key) + "\""), 1) << list;
    for (int n : {1, 2, kPersons / 2, kPersons}) {
      const std::string name = "Person" + std::to_string(n) + " Basler";
      EXPECT_EQ(Occurrences(out, list, ">" + name), 1) << list << " " << name;
    }
  }
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  EXPECT_EQ(MarkupFaults(out), std::vector<std::string>());
}

TEST_F(HtmlTest, ASourcePageOfManyCitersGoesOnInPartsWithTheDetailsOnEach) {
  TSourceRecord source;
  source.id = 7;
  source.title = "Kirchenbuch Basel";
  source.author = "Pfarramt <St. Peter>";
  std::vector<THtmlSourceCiter> citers;
  for (int n = 1; n <= kPersons; ++n)
    citers.push_back({"<span class=\"personref\">Person" + std::to_string(n) + " Basler</span>", {"Geburt: S. 4"}});
  fs::create_directories(out);
  THtmlPagedPage page(SourcePageFile(source.id, "html"));
  WriteSourcePage(page, source, citers, "index.html");
  ASSERT_GT(page.Save(out, "Quelle " + source.title, THtmlFooter()), 1);
  EXPECT_EQ(LargeFiles(out), std::vector<std::string>());
  for (const std::string& part : PageNames(out)) {
    const std::string text = PageText(out, part);
    EXPECT_NE(text.find("Pfarramt &lt;St. Peter&gt;"), std::string::npos) << part;
    EXPECT_NE(text.find("Zitiert bei:"), std::string::npos) << part;
  }
  for (int n : {1, kPersons / 2, kPersons})
    EXPECT_EQ(Occurrences(out, "quelle7", ">Person" + std::to_string(n) + " Basler<"), 1) << n;
  EXPECT_EQ(MarkupFaults(out), std::vector<std::string>());
}

// A person of twenty thousand children: the sheet goes on in parts below
// 1 MB, the list's label says so where it goes on, every child is linked
// once, and the mark of the birth's citation leads to the part that holds
// the list of citations at the end.
TEST_F(HtmlTest, ASheetOfTwentyThousandChildrenGoesOnInPartsBelowOneMegabyte) {
  TPersonDetail parent;
  parent.Vorname = "Vater";
  parent.Nachname = "Basler";
  parent.Geburt = "1800.01.01";
  TCitation birth;
  birth.title = "Kirchenbuch Basel";
  birth.page = "S. 1";
  parent.Citations.push_back({TSourceField::GeburtQuelle, {birth}});
  AhnenDB->insert(parent);
  std::vector<int> children;
  {
    TTransaction tx(AhnenDB->Connection());
    for (int n = 1; n <= kPersons; ++n) {
      TPersonDetail p;
      p.Vorname = "Kind" + std::to_string(n);
      p.Nachname = "Basler";
      p.Geburt = "1830.01.01";
      p.Vater = parent.Id;
      AhnenDB->insert(p);
      children.push_back(p.Id);
    }
    tx.Commit();
  }
  THtmlSheetOptions o;
  o.pages.fill(false);
  o.pages[hpSheets] = true;
  RunSheets(o, Settings());
  EXPECT_EQ(LargeFiles(out + kSheetFolder), std::vector<std::string>());
  const std::string sheet = SheetFile(parent.Id, "html");
  std::vector<std::string> parts;
  for (int part = 1; fs::exists(out + PagePartFile(sheet, part)); ++part)
    parts.push_back(PageText(out, PagePartFile(sheet, part)));
  ASSERT_GT(parts.size(), 2u);
  for (std::size_t part = 1; part < parts.size(); ++part)
    EXPECT_NE(parts[part].find(">Kinder (Fortsetzung):</span>"), std::string::npos) << part;
  EXPECT_EQ(parts[0].find("(Fortsetzung)"), std::string::npos);
  for (int n : {1, 2, kPersons / 2, kPersons}) {
    const std::string link = "<a href=\"" + SheetFile(children[n - 1], "html") + "\">";
    int found = 0;
    for (const std::string& text : parts)
      for (std::size_t at = text.find(link); at != std::string::npos; at = text.find(link, at + 1)) ++found;
    EXPECT_EQ(found, 1) << n;
  }
  const std::string last = PagePartFile(sheet, static_cast<int>(parts.size()));
  EXPECT_NE(parts[0].find("<a href=\"" + last + "#zitat1\">1</a>"), std::string::npos);
  EXPECT_NE(parts.back().find("<tr id=\"zitat1\">"), std::string::npos);
  // The parts alone, checked as pages: links (through the base link) and markup.
  const std::string alone = dir.File("teile/");
  fs::create_directories(alone + fs::path(sheet).parent_path().string());
  for (std::size_t part = 1; part <= parts.size(); ++part)
    fs::copy_file(out + PagePartFile(sheet, static_cast<int>(part)), alone + PagePartFile(sheet, static_cast<int>(part)));
  EXPECT_EQ(MarkupFaults(alone), std::vector<std::string>());
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

}  // namespace

// The ancestor lists write each person's references only when a part is
// saved: the middle's bytes count towards a part's budget, the middle stands
// in its row between the row's own markup, and a part's continued heading
// goes before the whole row. Ten rows of 234 bytes (8 + 200 + 26) against a
// budget of 700 (800 less an eighth) fill two a part; the heading of 32
// bytes leaves that so (266 + 234 = 500).
TEST_F(HtmlTest, AMiddleWrittenAtTheSaveCountsTowardsThePartAndStandsInItsRow) {
  std::vector<std::string> refs;
  for (int n = 0; n < 10; ++n) refs.push_back(std::string(200, static_cast<char>('a' + n)));
  THtmlPagedPage paged("liste.html", 800);
  paged.Container("<table>\n", "</table>\n");
  const std::string continued = "<tr><td>(Fortsetzung)</td></tr>\n";
  auto row = [&](int n) { return "</td><td>Row 0" + std::to_string(n) + "</td></tr>\n"; };
  for (int n = 0; n < 10; ++n)
    paged.Unit("<tr><td>", refs[n].size(), [&refs, n](THtmlPage& page) { page << refs[n]; }, row(n),
               {"r" + std::to_string(n)}, continued);
  ASSERT_EQ(paged.Parts(), 5);
  EXPECT_EQ(paged.FileOf("r3"), "liste-2.html");
  EXPECT_EQ(paged.FileOf("r9"), "liste-5.html");
  fs::create_directories(out);
  ASSERT_EQ(paged.Save(out, "Liste", THtmlFooter()), 5);
  for (int part = 1; part <= 5; ++part) {
    const std::string file = part == 1 ? "liste.html" : "liste-" + std::to_string(part) + ".html";
    const std::string text = PageText(out, file);
    const int first = 2 * (part - 1);
    const std::string rows = "<tr><td>" + refs[first] + row(first) + "<tr><td>" + refs[first + 1] + row(first + 1);
    EXPECT_NE(text.find("<table>\n" + (part == 1 ? "" : continued) + rows + "</table>"), std::string::npos)
        << file << "\n" << text;
  }
}
