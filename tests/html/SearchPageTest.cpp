// The search page: the names go into one script file per initial, escaped
// so that no text of the database can end a string or a script; a person
// withheld as living stands there by name only. Where Chromium is
// installed, the page itself is run headless with a search in its link and
// must list exactly the persons whose names begin with every word typed and
// whose years agree.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

#include "core/TextFile.h"
#include "html/HtmlSearchPage.h"
#include "html/SheetFiles.h"
#include "tests/core/CaseName.h"
#include "tests/html/HtmlFamily.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

bool ChromiumAvailable() { return std::system("chromium --version > /dev/null 2>&1") == 0; }

// The page's document after its scripts ran, with the search in its link.
std::string SearchedDom(const std::string& dir, const std::string& fragment) {
  const std::string command = "chromium --headless --no-sandbox --disable-gpu --virtual-time-budget=5000 --dump-dom "
                              "'file://" + dir + "suche.html#" + fragment + "' 2>/dev/null";
  std::string dom;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) dom.append(buffer, n);
    pclose(p);
  }
  return dom;
}

// The sheets the hits link to, in order.
std::vector<std::string> Hits(const std::string& dom) {
  std::vector<std::string> hits;
  const std::size_t list = dom.find("id=\"treffer\"");
  if (list == std::string::npos) return hits;
  const std::string rest = dom.substr(list, dom.find("</ul>", list) - list);
  const std::regex link("href=\"(karteiblaetter/\\d+/karteiblatt\\d+\\.html)\"");
  for (std::sregex_iterator it(rest.begin(), rest.end(), link), end; it != end; ++it) hits.push_back((*it)[1]);
  return hits;
}

TEST(SearchNames, AreFoldedAsThePageFoldsWhatIsTyped) {
  EXPECT_EQ(FoldSearchName("Ägerten Müller-Weiß"), "aegerten mueller-weiss") << "as the program's searches spell them";
  EXPECT_EQ(FoldSearchName("ÖRTLI Über"), "oertli ueber");
  EXPECT_EQ(FoldSearchName("ÉLODIE Øster"), "elodie \xC3\xB8ster") << "Ø has no accent to drop";
  EXPECT_EQ(FoldSearchName("Šimon"), "Šimon") << "beyond Latin-1 as it is";
}

TEST_F(HtmlTest, TheNamesStandEscapedInTheFileOfEachInitial) {
  RunSheets();
  ASSERT_TRUE(fs::exists(out + "suche.html"));
  // Karl Meier under k and m; nothing of Rosa's hostile surname unescaped.
  for (const char* initial : {"k", "m"}) {
    const std::string names = ReadFileBytes(out + "suche-" + initial + ".js");
    EXPECT_NE(names.find("\"Meier, Karl"), std::string::npos) << initial << names;
    EXPECT_NE(names.find("\"" + SheetFile(father, "html") + "\""), std::string::npos) << initial;
  }
  for (const auto& e : fs::directory_iterator(out)) {
    if (e.path().filename().string().rfind("suche-", 0) != 0) continue;
    const std::string text = ReadFileBytes(e.path().string());
    EXPECT_EQ(text.find_first_of("<>&"), std::string::npos) << e.path();
  }
  EXPECT_FALSE(fs::exists(out + "suche-q.js")) << "no name begins with q";
  EXPECT_EQ(ForeignElements(Page("suche.html")), std::vector<std::string>());
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST(SearchFiles, AreTheSiteOwnByTheirNamesOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"suche.html", true},     {"suche.js", true},     {"suche-m.js", true},     {"suche-_.js", true},
      {"suche-m-2.js", true},   {"suche-m-12.js", true}, {"suche-m-.js", false},  {"suche-m-x.js", false},
      {"suche-M.js", false},    {"suche-mm.js", false}, {"suche-m2.js", false},   {"suchen.js", false},
      {"suche-m-2.html", false}, {"suche-.js", false},  {"suche.htm", false}};
  for (const auto& [name, own] : cases) EXPECT_EQ(IsSearchFile(name, "html"), own) << name;
}

// Twenty thousand persons of one surname: its initial's names go on in
// further files, each below 1 MB, every person in exactly one of them, and
// the page's script knows how many there are.
TEST_F(HtmlTest, TheNamesOfAnInitialGoOnInFilesBelowOneMegabyte) {
  constexpr int kPersons = 20000;
  fs::create_directories(out);
  THtmlSearchFiles search(out);
  for (int n = 1; n <= kPersons; ++n)
    search.Add({"Basler, Person" + std::to_string(n) + " 1800-", "Person" + std::to_string(n) + " Basler", 1800, 0,
                SheetFile(n, "html")});
  search.Finish("Basel", THtmlFooter(), "html", "index.html");
  int parts = 0;
  std::map<int, int> seen;  // person -> files holding it
  for (std::string file = "suche-b.js"; fs::exists(out + file); file = "suche-b-" + std::to_string(parts + 1) + ".js") {
    ++parts;
    EXPECT_LT(fs::file_size(out + file), 1000000u) << file;
    const std::string text = ReadFileBytes(out + file);
    EXPECT_EQ(text.rfind("OrvelinSuche.teil(\"b\"," + std::to_string(parts) + ",[\n", 0), 0u) << file;
    const std::regex row("\"person(\\d+) basler\"");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) ++seen[std::stoi((*it)[1])];
  }
  EXPECT_GE(parts, 2);
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kPersons));
  for (const auto& [person, files] : seen) EXPECT_EQ(files, 1) << person;
  const std::string script = ReadFileBytes(out + "suche.js");
  EXPECT_NE(script.find("\"b\":" + std::to_string(parts)), std::string::npos);
  // Every first name begins with p: those files likewise.
  EXPECT_TRUE(fs::exists(out + "suche-p-2.js"));
  EXPECT_NE(script.find("\"p\":"), std::string::npos);
}

struct TSearchCase {
  std::string name, fragment;
  std::vector<std::string> who;  // first names of the hits, in the family's order
};

class SearchPageTest : public HtmlTest, public testing::WithParamInterface<TSearchCase> {};

TEST_P(SearchPageTest, FindsThePersonsByNameAndYears) {
  if (!ChromiumAvailable()) GTEST_SKIP() << "chromium is not installed";
  RunSheets();
  const std::map<std::string, int> ids = {{"Johann", grandfather}, {"Anna", grandmother}, {"Karl", father},
                                          {"Rosa", mother},        {"Fritz", son},         {"Emma", daughter}};
  std::vector<std::string> expected;
  for (const std::string& who : GetParam().who) expected.push_back(SheetFile(ids.at(who), "html"));
  std::vector<std::string> hits = Hits(SearchedDom(out, GetParam().fragment));
  std::sort(hits.begin(), hits.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hits, expected);
}

// With small files every initial goes on in several: the page loads them
// all and finds the persons of every part.
TEST_F(HtmlTest, TheSearchPageFindsPersonsInEveryPartOfAnInitial) {
  if (!ChromiumAvailable()) GTEST_SKIP() << "chromium is not installed";
  THtmlSheetOptions o;
  o.pageBytes = 200;
  RunSheets(o, Settings());
  ASSERT_TRUE(fs::exists(out + "suche-m-3.js"));
  std::vector<std::string> expected;
  for (int id : {grandfather, father, son, daughter}) expected.push_back(SheetFile(id, "html"));
  std::vector<std::string> hits = Hits(SearchedDom(out, "name=meier"));
  std::sort(hits.begin(), hits.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hits, expected);
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// The page spells the umlauts and ß as the program's searches do: each
// spelling finds the other, and an umlaut is no plain vowel.
TEST_F(HtmlTest, TheSearchPageFindsEitherGermanSpelling) {
  if (!ChromiumAvailable()) GTEST_SKIP() << "chromium is not installed";
  fs::create_directories(out);
  THtmlSearchFiles search(out);
  search.Add({"Müller, Anna", "Anna Müller", 0, 0, SheetFile(1, "html")});
  search.Add({"Mueller, Berta", "Berta Mueller", 0, 0, SheetFile(2, "html")});
  search.Add({"Muller, Clara", "Clara Muller", 0, 0, SheetFile(3, "html")});
  search.Add({"Weiß, Dora", "Dora Weiß", 0, 0, SheetFile(4, "html")});
  search.Add({"Weiss, Emil", "Emil Weiss", 0, 0, SheetFile(5, "html")});
  search.Finish("Test", THtmlFooter(), "html", "index.html");
  const std::pair<const char*, std::vector<int>> cases[] = {{"name=Mueller", {1, 2}},
                                                            {"name=M%C3%BCller", {1, 2}},
                                                            {"name=MULLER", {3}},
                                                            {"name=weiss", {4, 5}},
                                                            {"name=WEI%C3%9F", {4, 5}}};
  for (const auto& [fragment, ids] : cases) {
    std::vector<std::string> expected;
    for (int id : ids) expected.push_back(SheetFile(id, "html"));
    std::vector<std::string> hits = Hits(SearchedDom(out, fragment));
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, expected) << fragment;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SearchPageTest,
    testing::Values(TSearchCase{"Surname", "name=MEIER", {"Johann", "Karl", "Fritz", "Emma"}},
                    TSearchCase{"Beginnings", "name=kar%20mei", {"Karl"}},
                    TSearchCase{"SecondFirstName", "name=maria", {"Anna"}},
                    TSearchCase{"SurnameFirst", "name=huber%20anna", {"Anna"}},
                    // Typed with an accent, found without: "MÉIER karl".
                    TSearchCase{"Accent", "name=M%C3%89IER%20karl", {"Karl"}},
                    TSearchCase{"BornAbout", "name=meier&geboren=1884", {"Karl"}},
                    TSearchCase{"DiedAbout", "name=meier&gestorben=1948", {"Karl"}},
                    TSearchCase{"Nobody", "name=meier%20rosa", {}}),
    NameCases(&TSearchCase::name));

}  // namespace
