// A page that cannot be written whole (a full disk) leaves the page of the
// earlier run as it was, and the message names the reason in German.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Errors.h"
#include "core/FileFaults.h"
#include "core/Prompter.h"
#include "html/HtmlOutputRun.h"
#include "html/HtmlPage.h"
#include "html/HtmlPageFile.h"
#include "tests/core/TestSupport.h"

namespace {

THtmlPage Page(const std::string& body) {
  THtmlPage page;
  page.Line("<p>" + body + "</p>");
  return page;
}

TEST(HtmlPageFaultsTest, AFullDiskKeepsTheEarlierPageWhole) {
  TTempDir dir;
  const std::string path = dir.File("p1.html");
  Page("1940 Bern").Save(path);
  const std::string old = dir.Read("p1.html");
  const std::string expected =
      "Datei " + path +
      " konnte nicht geschrieben werden! Der Datenträger ist voll. Die bisherige Datei bleibt unverändert.";
  {
    const TFileFaultScope full({0, 8, 0});
    try {
      Page("1941 Zürich, eine längere Seite").Save(path);
      ADD_FAILURE() << "no failure";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.what(), expected);
    }
  }
  EXPECT_EQ(dir.Read("p1.html"), old);
  {
    // The family book, written in pieces: the second piece finds the disk full.
    THtmlPage first = Page("Familie 1"), second = Page("Familie 2, die nicht mehr passt");
    THtmlPageFile book(path);
    book.Append(first);
    const TFileFaultScope full({0, 0, 0});
    EXPECT_THROW(book.Append(second), EInOutError);
  }
  EXPECT_EQ(dir.Read("p1.html"), old);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(HtmlPageFaultsTest, APageNewToTheFolderThatCannotBeWrittenWholeLeavesNothing) {
  TTempDir dir;
  TScriptedPrompter yes;
  THtmlOutputRun run(dir.Path(), kSheetGenerator, THtmlCharset::Utf8);
  ASSERT_TRUE(run.Prepare([](const std::string&) { return true; }, yes));
  const std::string path = dir.File("p2.html");
  {
    const TFileFaultScope full({0, 8, 0});
    try {
      Page("1941 Zürich, eine längere Seite").Save(path);
      ADD_FAILURE() << "no failure";
    } catch (const EInOutError& e) {
      // No earlier page, so no word of one kept.
      EXPECT_EQ(e.what(), "Datei " + path + " konnte nicht geschrieben werden! Der Datenträger ist voll.");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
  // Written whole, it is there at once under its name.
  Page("1941 Zürich").Save(path);
  EXPECT_EQ(dir.Read("p2.html"), "<p>1941 Zürich</p>\r\n");
  run.Finish(true);
}

}  // namespace
