// A run into a folder that already holds pages: the generator's own earlier
// pages that it does not write again are removed (so no stale sheet keeps
// linking), the user's own files stay, a folder holding another generator's
// pages is written into only when the user agrees, and a page list edited
// by hand can never make a run remove a file outside the folder. Pages new
// to a folder are made in place, without a temporary file; a run killed
// meanwhile is told by the mark of its list, and the next run rewrites or
// removes every page the killed one may have left cut short.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include <filesystem>
#include <map>
#include <set>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/FileFaults.h"
#include "core/ReplacingFile.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlOutputRun.h"
#include "html/HtmlSheetGenerator.h"
#include "html/SheetFiles.h"
#include "tests/core/TestSupport.h"
#include "tests/html/HtmlFamily.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

std::string Sheet(int id) { return SheetFile(id, "html"); }

class HtmlRerunTest : public HtmlTest {
 protected:
  bool Exists(const std::string& name) const { return fs::exists(out + name); }
  std::vector<std::string> ListLines() const { return ReadTextLines(out + kPageListName); }
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(out))
      if (IsTemporaryFileName(e.path().filename().string())) found.push_back(e.path().filename().string());
    return found;
  }
  // Runs the sheets in a child process that is killed when the given file
  // of the run is complete but for its last bytes; false when it ended in
  // any other way. The database is closed here meanwhile.
  bool SheetsKilledAtFile(int file, const THtmlSheetOptions& options = {}, const THtmlSettings* settings = nullptr) {
    Reopen();
    Config->CloseDatabase();
    Config.reset();
    const bool killed = KilledInChild([&] {
      Config = std::make_unique<TConfiguration>(project);
      FileFaults().killAtFile = file;
      RunSheets(options, settings ? *settings : Settings());
    });
    Config = std::make_unique<TConfiguration>(project);
    return killed;
  }
  // Every file and folder below root, relative to it, the page list left out.
  static std::set<std::string> Tree(const std::string& root) {
    std::set<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const std::string name = fs::relative(e.path(), root).generic_string();
      if (name != kPageListName) found.insert(name + (e.is_directory() ? "/" : ""));
    }
    return found;
  }
  // Pages split into parts of a few hundred bytes, pictures copied.
  THtmlSheetOptions Split() const {
    THtmlSheetOptions o;
    o.pageBytes = 300;
    return o;
  }
  THtmlSettings Copying(bool copy) const {
    THtmlSettings s = Settings();
    s.fotosKopieren = copy;
    return s;
  }
  TFamilyBookResult RunBook() {
    TFamilyBookPages pages(*AhnenDB, Settings(), TFamilyBookOptions());
    return pages.Run(out, prompter, UnwatchedRun());
  }
};

TEST_F(HtmlRerunTest, SecondRunRemovesThePagesOfPersonsNoLongerThereAndKeepsTheUsersFiles) {
  RunSheets();
  ASSERT_TRUE(Exists(Sheet(son)));
  ASSERT_TRUE(Exists(Sheet(daughter)));
  dir.Write("web1/meine.html", "eigene Seite");
  ASSERT_TRUE(AhnenDB->DeletePersonWithRelations(son));
  ASSERT_TRUE(AhnenDB->DeletePersonWithRelations(daughter));
  RunSheets();
  EXPECT_FALSE(Exists(Sheet(son)));
  EXPECT_FALSE(Exists(Sheet(daughter)));
  EXPECT_TRUE(Exists(Sheet(father)));
  EXPECT_TRUE(Exists("meine.html"));
  // No page of the second run leads to the removed sheets.
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  for (const std::string& page : Pages())
    EXPECT_EQ(Page(page).find(Sheet(son)), std::string::npos) << page;
  // The list names the generator and this run's files, the user's not.
  const std::vector<std::string> list = ListLines();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), "Karteiblätter");
  EXPECT_NE(std::find(list.begin(), list.end(), Sheet(father)), list.end());
  EXPECT_NE(std::find(list.begin(), list.end(), "orvelin.css"), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), Sheet(son)), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), "meine.html"), list.end());
}

TEST_F(HtmlRerunTest, AnotherGeneratorsFolderIsLeftAloneWhenTheUserSaysNo) {
  RunSheets();
  const std::string index = ReadFileBytes(out + "index.html");
  prompter.answers = {PromptAnswer::No};
  const TFamilyBookResult r = RunBook();
  EXPECT_EQ(r.status, TFamilyBookResult::Declined);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Das Verzeichnis " + out +
                                        " enthält die Seiten \"Karteiblätter\". Sollen sie durch die Seiten "
                                        "\"Ortsfamilienbuch\" ersetzt werden?");
  EXPECT_EQ(ReadFileBytes(out + "index.html"), index);
  EXPECT_FALSE(Exists("ofb.html"));
  EXPECT_EQ(ListLines().front(), "Karteiblätter");
}

TEST_F(HtmlRerunTest, AnotherGeneratorsPagesAreReplacedWhollyOnYes) {
  RunSheets();
  prompter.answers = {PromptAnswer::Yes};
  const TFamilyBookResult r = RunBook();
  ASSERT_EQ(r.status, TFamilyBookResult::Written);
  EXPECT_TRUE(Exists("ofb.html"));
  // The sheets, album and directories of the first run are gone.
  for (const std::string& gone : {Sheet(son), std::string("fotos.html"), std::string("vornamen.html")})
    EXPECT_FALSE(Exists(gone)) << gone;
  EXPECT_FALSE(Exists(kSheetFolder)) << "the sheets' folders go with the sheets";
  EXPECT_EQ(ListLines().front(), "Ortsfamilienbuch");
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  // The same generator again asks nothing.
  prompter.asked.clear();
  RunBook();
  EXPECT_TRUE(prompter.asked.empty());
}

// Every file of the folder and its folders with its bytes, the page list
// left out.
std::map<std::string, std::string> Site(const std::string& root) {
  std::map<std::string, std::string> site;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(e.path(), root).generic_string();
    if (e.is_regular_file() && name != kPageListName) site[name] = ReadFileBytes(e.path().string());
  }
  return site;
}

// A file-size limit as a full disk shows itself to a writer: the write
// fails with EFBIG once a file would pass it.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signal_)(int);
};

// A run that fails halfway (a full disk) into the folder of an earlier run
// of other data leaves every file of that run as it was, the start page
// included, and nothing under a temporary name; the next run that ends
// replaces them all.
TEST_F(HtmlRerunTest, ARunThatFailsLeavesTheEarlierSiteAsItWas) {
  RunSheets();
  const std::map<std::string, std::string> earlier = Site(out);
  // Every page of the next run differs: the title is on each.
  THtmlSettings changed = Settings();
  changed.titel = "Andere Familie";
  // Half of the earlier pages are smaller than the limit: the run fails
  // after it wrote some of them anew.
  std::vector<std::size_t> sizes;
  for (const auto& [name, bytes] : earlier)
    if (name.ends_with(".html")) sizes.push_back(bytes.size());
  std::sort(sizes.begin(), sizes.end());
  ASSERT_GT(sizes.size(), 4u);
  bool failed = false;
  {
    const TFileSizeLimit limit(sizes[sizes.size() / 2]);
    try {
      THtmlSheetGenerator(*AhnenDB, changed, THtmlSheetOptions()).Run(out, prompter, UnwatchedRun());
    } catch (const EInOutError& e) {
      failed = true;
      EXPECT_NE(std::string(e.what()).find("konnte nicht geschrieben werden!"), std::string::npos) << e.what();
    }
  }
  ASSERT_TRUE(failed);
  EXPECT_EQ(Site(out), earlier);
  RunSheets(THtmlSheetOptions(), changed);
  const std::map<std::string, std::string> later = Site(out);
  EXPECT_NE(later.at("index.html"), earlier.at("index.html"));
  EXPECT_NE(later.at(Sheet(father)).find("Andere Familie"), std::string::npos);
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// A folder written when the sheets lay beside the other pages, by a whole
// run and by a killed one: the next run leaves none of them, and every link
// leads to a sheet in its folder.
TEST_F(HtmlRerunTest, SheetsOfTheOlderLayoutGoWithTheNextRun) {
  for (const bool killed : {false, true}) {
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string listed = "karteiblatt" + std::to_string(father) + ".html";
    const std::string unlisted = "karteiblatt" + std::to_string(son) + ".html";
    dir.Write("web1/" + listed, "<html>alt</html>");
    dir.Write("web1/" + unlisted, "<html>alt</html>");
    dir.Write("web1/meine.txt", "eigene Datei");
    dir.Write("web1/" + std::string(kPageListName),
              std::string("Karteiblätter\r\n") + (killed ? "<Seiten werden geschrieben>\r\n" : "") + listed +
                  "\r\nindex.html\r\n");
    RunSheets();
    EXPECT_FALSE(Exists(listed)) << killed;
    EXPECT_EQ(Exists(unlisted), !killed) << "an unlisted page of a whole run is not the run's to remove";
    EXPECT_TRUE(Exists("meine.txt"));
    EXPECT_TRUE(Exists(Sheet(father)));
    EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text;
    EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
    EXPECT_EQ(LinksLeavingFolder(out), std::vector<std::string>());
    for (const std::string& page : Pages()) EXPECT_EQ(Page(page).find("\"" + listed), std::string::npos) << page;
  }
}

TEST_F(HtmlRerunTest, ListedNamesOutsideTheFolderAreNeverRemoved) {
  fs::create_directories(out);
  dir.Write("fremd.txt", "bleibt");
  fs::create_directories(dir.File("web1/unter"));
  dir.Write("web1/unter/tief.html", "bleibt");
  dir.Write("web1/" + std::string(kPageListName),
            "Karteiblätter\r\n../fremd.txt\r\n" + dir.File("fremd.txt") +
                "\r\nunter/tief.html\r\nunter\r\n..\r\nkarteiblaetter/1/../../../fremd.txt\r\n");
  RunSheets();
  EXPECT_EQ(dir.Read("fremd.txt"), "bleibt");
  EXPECT_EQ(dir.Read("web1/unter/tief.html"), "bleibt");
  EXPECT_TRUE(fs::is_directory(dir.File("web1/unter")));
}

TEST_F(HtmlRerunTest, StoppedRunRemovesNothingAndListsBothRunsForTheNext) {
  fs::create_directories(out);
  dir.Write("web1/alt.html", "alt");
  dir.Write("web1/" + std::string(kPageListName), "Karteiblätter\r\nalt.html\r\n");
  {
    THtmlOutputRun run(out, kSheetGenerator, THtmlCharset::Utf8);
    ASSERT_TRUE(run.Prepare([](const std::string&) { return true; }, prompter));
    THtmlPage page;
    page.Line("<p>neu</p>");
    page.Save(out + "neu.html");
    EXPECT_EQ(run.Finish(false), 0);
  }
  EXPECT_TRUE(Exists("alt.html"));
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"Karteiblätter", "alt.html", "neu.html"}));
  {
    THtmlOutputRun run(out, kSheetGenerator, THtmlCharset::Utf8);
    ASSERT_TRUE(run.Prepare([](const std::string&) { return true; }, prompter));
    THtmlPage page;
    page.Save(out + "neu.html");
    EXPECT_EQ(run.Finish(true), 1);
  }
  EXPECT_FALSE(Exists("alt.html"));
  EXPECT_TRUE(Exists("neu.html"));
}

TEST_F(HtmlRerunTest, PagesNewToTheFolderAreMadeInPlaceAndTheListIsMarkedWhileTheRunWrites) {
  // The database as the child process of the kill opens it.
  Reopen();
  RunSheets();
  const std::string whole = Page(Sheet(father));
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
  // A complete run leaves its list without the mark.
  for (const std::string& line : ListLines()) EXPECT_EQ(line.find("<"), std::string::npos) << line;
  // Killed at the fifth file, after the style sheet and the list that
  // marks the run: the pages written so far are in place, the one in
  // hand cut short, nothing lies under a temporary name.
  fs::remove_all(out);
  ASSERT_TRUE(SheetsKilledAtFile(5));
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
  const std::vector<std::string> marked = ListLines();
  ASSERT_GE(marked.size(), 2u);
  EXPECT_EQ(marked[0], "Karteiblätter");
  EXPECT_EQ(marked[1], "<Seiten werden geschrieben>");
  int cut = 0;
  for (const std::string& page : Pages())
    if (Page(page).find("</html>") == std::string::npos) ++cut;
  EXPECT_EQ(cut, 1);
  // A page of the killed run for a person gone since, in no list.
  fs::create_directories(fs::path(out + Sheet(9999)).parent_path());
  dir.Write("web1/" + Sheet(9999), "<html><body>halb");
  dir.Write("web1/meine.txt", "eigene Datei");
  RunSheets();
  EXPECT_FALSE(Exists(Sheet(9999)));
  EXPECT_TRUE(Exists("meine.txt"));
  for (const std::string& page : Pages()) EXPECT_NE(Page(page).find("</html>"), std::string::npos) << page;
  EXPECT_EQ(Page(Sheet(father)), whole);
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  const std::vector<std::string> list = ListLines();
  EXPECT_EQ(std::find(list.begin(), list.end(), "<Seiten werden geschrieben>"), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), Sheet(9999)), list.end());
}

TEST_F(HtmlRerunTest, ARunKilledWhileReplacingPagesKeepsEachEarlierPageWhole) {
  Reopen();
  RunSheets();
  std::map<std::string, std::string> earlier;
  for (const std::string& page : Pages()) earlier[page] = Page(page);
  ASSERT_TRUE(SheetsKilledAtFile(6));
  // Every page there was before is replaced through a temporary file put
  // in place only when the run ends: each is still the earlier one.
  for (const auto& [page, text] : earlier) {
    ASSERT_TRUE(Exists(page)) << page;
    EXPECT_EQ(Page(page), text) << page;
  }
  EXPECT_FALSE(TemporaryFiles().empty()) << "the killed run's pages wait under temporary names";
  RunSheets();
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
  for (const auto& [page, text] : earlier) EXPECT_EQ(Page(page), text) << page;
}

// A run killed at any point, with its pages split into many parts and its
// pictures copied, in the folder of an earlier run: the next run, with one
// part a list and no copies, leaves exactly the files it writes into an
// empty folder, besides the user's own. The point is a share (in percent)
// of the pages the killed run writes when whole.
class HtmlKilledRunTest : public HtmlRerunTest, public testing::WithParamInterface<int> {};

TEST_P(HtmlKilledRunTest, TheNextRunLeavesExactlyItsOwnFiles) {
  Reopen();
  const THtmlSettings copying = Copying(true);
  out = dir.File("whole/");
  RunSheets(Split(), copying);
  const int pages = static_cast<int>(PageNames(out).size());
  ASSERT_GT(pages, 50) << "split into many parts";
  // The earlier run copies nothing: the pictures are the killed run's alone.
  out = dir.File("web1/");
  RunSheets(THtmlSheetOptions(), Copying(false));
  ASSERT_TRUE(SheetsKilledAtFile(std::max(2, pages * GetParam() / 100), Split(), &copying));
  dir.Write("web1/meine.txt", "eigene Datei");
  RunSheets(THtmlSheetOptions(), Copying(false));
  const std::set<std::string> left = Tree(out);
  const std::string first = out;
  out = dir.File("web2/");
  RunSheets(THtmlSheetOptions(), Copying(false));
  std::set<std::string> own = Tree(out);
  own.insert("meine.txt");
  EXPECT_EQ(left, own);
  // The list names what the run wrote, nothing more.
  std::set<std::string> listed;
  const std::vector<std::string> lines = ReadTextLines(first + kPageListName);
  listed.insert(lines.begin() + 1, lines.end());
  own.erase("meine.txt");
  // The list names files; the folders holding them are not listed.
  std::erase_if(own, [](const std::string& name) { return name.back() == '/'; });
  EXPECT_EQ(listed, own);
  EXPECT_EQ(BrokenLinks(first), std::vector<std::string>());
}

// At the start, among the lists' parts, and among the sheets after the
// album copied its pictures.
INSTANTIATE_TEST_SUITE_P(KillPoints, HtmlKilledRunTest, testing::Values(2, 25, 50, 90));

}  // namespace
