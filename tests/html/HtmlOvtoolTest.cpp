// ovtool html: the person sheet run from the command line, its messages,
// the selection file, the refused directory and arguments that do not fit.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "core/Configuration.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "html/StyleSheet.h"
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
  // The family died long ago: nobody is cut to the name. 22 pages and the
  // page of the one source a sheet shows: the father's birth cites "A"; his
  // own sources stay off without "Quellenangaben" in the project's settings.
  EXPECT_EQ(r.out,
            "6 Personen, 23 Seiten, 2 Fotos im Fotoalbum.\nLebende Personen nur mit Namen: 0\n"
            "Dateien wurden erstellt.\n" +
                out + "index.html\n");
  EXPECT_TRUE(fs::exists(out + "karteiblatt" + std::to_string(son) + ".html"));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  // One thumbnail a picture, however many pages show it.
  int thumbnails = 0;
  for (const auto& e : fs::directory_iterator(out + "fotos/klein")) thumbnails += e.path().extension() == ".jpg";
  EXPECT_EQ(thumbnails, 2);
}

TEST_F(HtmlOvtoolTest, SelectedTakesThePersonsOfTheSelectionFile) {
  dir.Write("selpers.lst", std::to_string(father) + "\r\n" + std::to_string(son) + "\r\n");
  const TOvtoolResult r = Run("--art karteiblaetter --selected");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find(',')), "2 Personen");
  EXPECT_FALSE(fs::exists(out + "karteiblatt" + std::to_string(mother) + ".html"));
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
  EXPECT_TRUE(fs::exists(out + "karteiblatt" + std::to_string(son) + ".htm"));
  EXPECT_EQ(ReadFileBytes(out + "orvelin.css"), StyleSheetText(hsAltmodisch));
  EXPECT_NE(StyleSheetText(hsAltmodisch), StyleSheetText(hsStandard));
}

TEST_F(HtmlOvtoolTest, FamilyBookReplacesTheSheetsOnlyWithErsetzen) {
  ASSERT_EQ(Run("").status, 0);
  const TOvtoolResult refused = Run("--art ofb --ort 'Au;Ried'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("enthält die Seiten \"Karteiblätter\""), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(out + "ofb.html"));
  EXPECT_TRUE(fs::exists(out + "karteiblatt" + std::to_string(son) + ".html"));
  const TOvtoolResult replaced = Run("--art ofb --ort 'Bern; thun' --ersetzen");
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_TRUE(fs::exists(out + "ofb.html"));
  // The places named are kept out of the place index, the others stay.
  const std::string places = PageText(out, "personenlisteNachOrt.html");
  EXPECT_EQ(places.find(">Bern</h3>"), std::string::npos) << places;
  EXPECT_EQ(places.find(">Thun</h3>"), std::string::npos) << places;
  EXPECT_NE(places.find(">Ägerten</h3>"), std::string::npos) << places;
  EXPECT_FALSE(fs::exists(out + "karteiblatt" + std::to_string(son) + ".html"));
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
  EXPECT_NE(r.out.find("\nLebende Personen nur mit Namen: 1\n"), std::string::npos) << r.out;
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

}  // namespace
