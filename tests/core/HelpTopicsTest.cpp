// The help page shipped with the program: where it is found beside the
// program, which section answers a window's help context, and that the page
// holds every section the contexts and its own links point at.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "core/HelpTopics.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"

namespace {

std::string HelpPage() { return ReadFileBytes(std::string(ORVELIN_TEST_DATA) + "/../../help/" + kHelpFileName); }

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.insert((*it)[1]);
  return found;
}

struct TContext {
  int context;
  const char* anchor;
};

class HelpAnchorOf : public ::testing::TestWithParam<TContext> {};

TEST_P(HelpAnchorOf, ContextGivesItsSection) { EXPECT_EQ(HelpAnchor(GetParam().context), GetParam().anchor); }

INSTANTIATE_TEST_SUITE_P(
    Contexts, HelpAnchorOf,
    ::testing::Values(TContext{0, ""}, TContext{1, ""}, TContext{10, "personendaten"}, TContext{11, "suche"},
                      TContext{14, "auswahl"}, TContext{15, "quellen"}, TContext{16, "personwaehlen"},
                      TContext{17, ""}, TContext{20, "ahnengrafik"},
                      TContext{23, "plausibilitaet"}, TContext{24, "statistik"}, TContext{31, "protokoll"},
                      TContext{44, "gedcom"}, TContext{45, "export"}, TContext{46, "export"}, TContext{47, "export"},
                      TContext{48, ""}, TContext{54, "hilfslisten"}, TContext{59, "einstellungen"},
                      TContext{60, "html"}, TContext{63, "html"}, TContext{64, ""}, TContext{78, ""},
                      TContext{79, "drucken"}, TContext{80, "drucken"}, TContext{93, "drucken"},
                      TContext{96, "drucken"}, TContext{97, ""}, TContext{101, ""}, TContext{102, "sicherung"},
                      TContext{103, "sicherung"}, TContext{-1, ""}),
    NameCases([](const TContext& c) { return std::to_string(c.context) + "_" + (*c.anchor ? c.anchor : "none"); }));

TEST(HelpPage, HoldsEverySectionTheContextsAndItsLinksName) {
  const std::string page = HelpPage();
  ASSERT_FALSE(page.empty());
  const std::set<std::string> ids = Matches(page, std::regex("id=\"([^\"]+)\""));
  for (int context = 0; context <= 200; ++context) {
    const std::string anchor = HelpAnchor(context);
    if (!anchor.empty()) EXPECT_TRUE(ids.count(anchor)) << context << " -> " << anchor;
  }
  // The sections a first look needs, and every link inside the page.
  for (const char* section : {"inhalt", "start", "personendaten", "suche", "baeume", "gedcom", "drucken", "sicherung",
                              "ahnengrafik", "html", "statistik", "plausibilitaet", "auswahl", "protokoll", "quellen",
                              "personwaehlen"})
    EXPECT_TRUE(ids.count(section)) << section;
  for (const std::string& target : Matches(page, std::regex("href=\"#([^\"]+)\"")))
    EXPECT_TRUE(ids.count(target)) << target;
}

TEST(HelpPage, IsAnHtml5PageForSmallScreensInUtf8) {
  const std::string page = HelpPage();
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<html lang=\"de\">"), std::string::npos);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
  // Every id once: a second one would make a link land on the wrong place.
  const std::regex id("id=\"([^\"]+)\"");
  const auto count = std::distance(std::sregex_iterator(page.begin(), page.end(), id), std::sregex_iterator());
  EXPECT_EQ(static_cast<std::size_t>(count), Matches(page, id).size());
}

TEST(HelpPagePath, FoundBesideTheProgramOrInItsInstalledPlace) {
  TTempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.File("build/app"));
  fs::create_directories(dir.File("prefix/bin"));
  EXPECT_EQ(HelpPagePath(dir.File("build/app")), "");
  EXPECT_EQ(HelpPagePath(dir.File("prefix/bin/")), "");

  fs::create_directories(dir.File("build/app/help"));
  dir.Write("build/app/help/orvelin.html", "<!DOCTYPE html>");
  EXPECT_EQ(HelpPagePath(dir.File("build/app")), dir.File("build/app/help/orvelin.html"));

  fs::create_directories(dir.File("prefix/share/orvelin/help"));
  dir.Write("prefix/share/orvelin/help/orvelin.html", "<!DOCTYPE html>");
  EXPECT_EQ(HelpPagePath(dir.File("prefix/bin/")), dir.File("prefix/share/orvelin/help/orvelin.html"));
}

// The lists mark the data directory: beside the program in the build tree,
// in ../share/orvelin/ of an install; the program's own directory when
// neither holds them (a new database then gets empty lists).
TEST(DataPath, FoundBesideTheProgramOrInItsInstalledPlace) {
  TTempDir dir;
  namespace fs = std::filesystem;
  for (const char* d : {"build/app", "prefix/bin", "prefix/share/orvelin", "bare/bin"}) fs::create_directories(dir.File(d));
  dir.Write("build/app/Religion.lst", "x\n");
  dir.Write("prefix/share/orvelin/Religion.lst", "x\n");
  // A help folder alone does not make a data directory.
  fs::create_directories(dir.File("bare/share/orvelin/help"));
  struct TCase {
    const char* programDir;
    const char* expected;
  } const cases[] = {
      {"build/app", "build/app/"},
      {"build/app/", "build/app/"},
      {"prefix/bin", "prefix/share/orvelin/"},
      {"prefix/bin/", "prefix/share/orvelin/"},
      {"bare/bin", "bare/bin/"},
  };
  for (const TCase& c : cases) EXPECT_EQ(DataPath(dir.File(c.programDir)), dir.File(c.expected)) << c.programDir;
}

}  // namespace
