// ovtool html: the person sheet run from the command line, its messages,
// the selection file, the refused directory and arguments that do not fit.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "core/Configuration.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "html/StyleSheet.h"
#include "html/SheetFiles.h"
#include "tests/html/HtmlFamily.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

class HtmlOvtoolTest : public HtmlTest {
 protected:
  void SetUp() override {
    HtmlTest::SetUp();
    // ovtool opens the database itself.
    Config->CloseDatabase();
    Config.reset();
  }
  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "html '" + project + "' '" + out + "' " + args); }
};

TEST_F(HtmlOvtoolTest, WritesThePagesAndPrintsTheMessages) {
  // ovtool shows pictures by thumbnails: the two must be real pictures.
  dir.Write("a/bild1.png", kTinyPng);
  dir.Write("b/bild1.png", kTinyPng);
  const TOvtoolResult r = Run("");
  ASSERT_EQ(r.status, 0) << r.err;
  // Emma, without dates, may be living: her father was born 146 years ago,
  // less than 110 years and a generation. 22 pages, the search page and the
  // page of the one source a sheet shows: the father's birth cites "A"; his
  // own sources stay off without "Quellenangaben" in the project's settings.
  EXPECT_EQ(r.out,
            "6 Personen, 24 Seiten, 2 Fotos im Fotoalbum.\nLebende Personen nur mit Namen: 1\n"
            "Dateien wurden erstellt.\n" +
                out + "index.html\n");
  EXPECT_TRUE(fs::exists(out + SheetFile(son, "html")));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  // One thumbnail a picture, however many pages show it.
  int thumbnails = 0;
  for (const auto& e : fs::directory_iterator(out + "fotos/klein")) thumbnails += e.path().extension() == ".jpg";
  EXPECT_EQ(thumbnails, 2);
}

// A default folder stands alone: the originals of the pictures shown are
// copied in and every link stays inside; without copies the thumbnails
// lead to the originals where they lie.
struct TCopyCase {
  std::string name, args;
  bool copied;
};

class HtmlOvtoolCopyTest : public HtmlOvtoolTest, public testing::WithParamInterface<TCopyCase> {};

TEST_P(HtmlOvtoolCopyTest, TheOriginalsAreCopiedUnlessDeclined) {
  dir.Write("a/bild1.png", kTinyPng);
  dir.Write("b/bild1.png", kTinyPng);
  // The pages of each art that show pictures, each in a folder of its own.
  for (const char* art : {"karteiblaetter", "ofb"}) {
    out = dir.File(std::string("web-") + art + "/");
    const TOvtoolResult r = Run(std::string("--art ") + art + " " + GetParam().args);
    ASSERT_EQ(r.status, 0) << art << r.err;
    EXPECT_EQ(fs::exists(out + "fotos/bild1.png"), GetParam().copied) << art;
    EXPECT_EQ(fs::exists(out + "fotos/bild1_2.png"), GetParam().copied) << art;
    EXPECT_EQ(BrokenLinks(out), std::vector<std::string>()) << art;
    const std::vector<std::string> leaving = LinksLeavingFolder(out);
    if (GetParam().copied) EXPECT_EQ(leaving, std::vector<std::string>()) << art;
    else EXPECT_FALSE(leaving.empty()) << art;
  }
}

INSTANTIATE_TEST_SUITE_P(Choices, HtmlOvtoolCopyTest,
                         testing::Values(TCopyCase{"Default", "", true}, TCopyCase{"Yes", "--fotos-kopieren ja", true},
                                         TCopyCase{"No", "--fotos-kopieren nein", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HtmlOvtoolTest, SelectedTakesThePersonsOfTheSelectionFile) {
  dir.Write("selpers.lst", std::to_string(father) + "\r\n" + std::to_string(son) + "\r\n");
  const TOvtoolResult r = Run("--art karteiblaetter --selected");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find(',')), "2 Personen");
  EXPECT_FALSE(fs::exists(out + SheetFile(mother, "html")));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST_F(HtmlOvtoolTest, DirectoryWithOtherFilesIsRefused) {
  fs::create_directories(out);
  dir.Write("web1/meine.html", "x");
  const TOvtoolResult r = Run("");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("enthält bereits andere Dateien"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Es wurden keine Dateien geschrieben."), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(out + "index.html"));
}

TEST_F(HtmlOvtoolTest, ArgumentsThatDoNotFitPrintTheUsage) {
  for (const char* args : {"--art unbekannt", "--seiten", "--art", "--stil Bunt", "--stil", "--endung php",
                           "--zeichensatz latin9", "--ort Au", "--art vorfahrenlisten --ort Au"}) {
    const TOvtoolResult r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("ovtool html PROJEKTDATEI ZIELVERZEICHNIS"), std::string::npos) << args;
  }
}

TEST_F(HtmlOvtoolTest, WindowChoicesAsOptionsReachThePages) {
  const TOvtoolResult r =
      Run("--zeichensatz windows-1252 --endung htm --homepage 'https://example.org/?a=1&b=2' --stil Altmodisch");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(out + "index.html"));
  const std::string index = ReadFileBytes(out + "index.htm");
  EXPECT_NE(index.find("<meta charset=\"windows-1252\">"), std::string::npos);
  EXPECT_NE(index.find("<a href=\"https://example.org/?a=1&amp;b=2\">"), std::string::npos);
  EXPECT_TRUE(fs::exists(out + SheetFile(son, "htm")));
  EXPECT_EQ(ReadFileBytes(out + "orvelin.css"), StyleSheetText(hsAltmodisch));
  EXPECT_NE(StyleSheetText(hsAltmodisch), StyleSheetText(hsStandard));
}

TEST_F(HtmlOvtoolTest, AChangedStyleSheetKeptEndsWithStatusOneAndAWholeLine) {
  ASSERT_EQ(Run("").status, 0);
  dir.Write("web1/orvelin.css", "body { color:red; }\n");
  TOvtoolResult r = Run("");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Die Datei orvelin.css in " + out + " ist bereits vorhanden. Soll sie ersetzt werden?\nNein\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(dir.Read("web1/orvelin.css"), "body { color:red; }\n");
  // The pages are written all the same.
  EXPECT_NE(r.out.find("Dateien wurden erstellt."), std::string::npos) << r.out;
  r = Run("--ersetzen");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Read("web1/orvelin.css"), StyleSheetText(hsStandard));
}

TEST_F(HtmlOvtoolTest, FamilyBookReplacesTheSheetsOnlyWithErsetzen) {
  ASSERT_EQ(Run("").status, 0);
  const TOvtoolResult refused = Run("--art ofb --ort 'Au;Ried'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("enthält die Seiten \"Karteiblätter\""), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(out + "ofb.html"));
  EXPECT_TRUE(fs::exists(out + SheetFile(son, "html")));
  const TOvtoolResult replaced = Run("--art ofb --ort 'Bern; thun' --ersetzen");
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_TRUE(fs::exists(out + "ofb.html"));
  // The places named are kept out of the place index, the others stay.
  const std::string places = PageText(out, "personenlisteNachOrt.html");
  EXPECT_EQ(places.find(">Bern</h3>"), std::string::npos) << places;
  EXPECT_EQ(places.find(">Thun</h3>"), std::string::npos) << places;
  EXPECT_NE(places.find(">Ägerten</h3>"), std::string::npos) << places;
  EXPECT_FALSE(fs::exists(out + SheetFile(son, "html")));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

// ovtool runs on the real day: the grandchild is born thirty years before it.
class HtmlOvtoolLivingTest : public HtmlOvtoolTest {
 protected:
  void SetUp() override {
    HtmlTest::SetUp();
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    gmtime_r(&now, &today);
    TPersonDetail p;
    p.Vorname = "Lena";
    p.Nachname = "Meier";
    p.Vater = son;
    p.Geburt = std::to_string(today.tm_year + 1900 - 30) + ".06.14";
    p.GeburtOrt = "Geheimhausen";
    p.Ort = "Verborgenstadt";
    AhnenDB->insert(p);
    Config->CloseDatabase();
    Config.reset();
  }
  bool FolderHas(const std::string& text) const {
    for (const std::string& name : Pages())
      if (Page(name).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(HtmlOvtoolLivingTest, LivingPersonsKeepOnlyTheirNameUnlessShown) {
  TOvtoolResult r = Run("");
  ASSERT_EQ(r.status, 0) << r.err;
  // Lena and Emma, whose father was born 146 years ago.
  EXPECT_NE(r.out.find("\nLebende Personen nur mit Namen: 2\n"), std::string::npos) << r.out;
  EXPECT_TRUE(FolderHas("Lena"));
  EXPECT_FALSE(FolderHas("Geheimhausen"));
  EXPECT_FALSE(FolderHas("Verborgenstadt"));

  fs::remove_all(out);
  r = Run("--lebende-zeigen");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("Lebende Personen"), std::string::npos) << r.out;
  EXPECT_TRUE(FolderHas("Geheimhausen"));
  EXPECT_TRUE(FolderHas("Verborgenstadt"));
}

TEST_F(HtmlOvtoolLivingTest, AWithheldSheetSaysSoAndTheAnonymousRunCountsNoNames) {
  TOvtoolResult r = Run("");
  ASSERT_EQ(r.status, 0) << r.err;
  bool noted = false;
  for (const std::string& name : Pages()) {
    const std::string page = Page(name);
    if (page.find("<h2 class=\"karteiblatttitle\">Lena Meier</h2>") == std::string::npos) continue;
    noted = page.find("<p class=\"zurueckgehalten\">Angaben zu lebenden Personen werden nicht veröffentlicht.</p>") !=
            std::string::npos;
    EXPECT_EQ(page.find("(-)"), std::string::npos) << name;
  }
  EXPECT_TRUE(noted);
  fs::remove_all(out);
  r = Run("--lebende-anonym");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nLebende Personen ohne Namen und Daten: 2\n"), std::string::npos) << r.out;
  EXPECT_FALSE(FolderHas("Lena"));
}

// The living years from the command line: Lena, born thirty years ago,
// counts as living for 110 or 31 years and as dead for 29.
struct TYearsCase {
  std::string name, args;
  bool published;
};

class HtmlOvtoolYearsTest : public HtmlOvtoolLivingTest, public testing::WithParamInterface<TYearsCase> {};

TEST_P(HtmlOvtoolYearsTest, TheLivingYearsDecide) {
  const TOvtoolResult r = Run(GetParam().args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(FolderHas("Geheimhausen"), GetParam().published);
}

INSTANTIATE_TEST_SUITE_P(Years, HtmlOvtoolYearsTest,
                         testing::Values(TYearsCase{"Default", "", false}, TYearsCase{"ThirtyOne", "--lebend-jahre 31", false},
                                         TYearsCase{"TwentyNine", "--lebend-jahre 29", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HtmlOvtoolTest, LivingYearsOutOfReasonGiveTheUsage) {
  for (const char* args : {"--lebend-jahre 5", "--lebend-jahre zehn", "--lebend-jahre", "--generation-jahre -3",
                           "--fotos-kopieren vielleicht"})
    EXPECT_EQ(Run(args).status, 2) << args;
}

}  // namespace
