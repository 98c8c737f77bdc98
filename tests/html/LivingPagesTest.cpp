// Living persons on every kind of page: by default their birth date and
// place, address, occupation, comment and pictures are nowhere in the
// output folder and their name is; with "Lebende Personen vollständig
// zeigen" everything is published. Runs the person sheets, the ancestor
// pages and the family book over the small family with three living
// persons added, on a fixed day.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "html/AncestorListPages.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlSheetGenerator.h"
#include "html/SheetFiles.h"
#include "tests/core/CaseName.h"
#include "tests/html/HtmlFamilyFixture.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

// What a living person's pages must not give away, each unique in the family.
const char* const kSecrets[] = {"1996",          "2001",        "Geheimhausen", "Geheimweg", "Verborgenstadt",
                                "Geheimagentin", "Privatnotiz", "Ottostadt",    "Kinderort", "lena.png"};

struct TGenerator {
  std::string name;
  // Runs into dir with the living options; gives the number hidden.
  std::function<int(TAhnenDB&, const std::string&, IPrompter&, const TLivingOptions&)> run;
};

int RunSheets(TAhnenDB& db, const std::string& dir, IPrompter& prompter, const TLivingOptions& living) {
  THtmlSheetOptions o;
  o.living = living;
  THtmlSettings s = ReadHtmlSettings(*Config);
  s.fotosKopieren = true;
  const THtmlSheetResult r = THtmlSheetGenerator(db, s, o).Run(dir, prompter, UnwatchedRun());
  EXPECT_EQ(r.status, THtmlSheetResult::Written);
  return r.livingHidden;
}

int RunAncestorPages(TAhnenDB& db, const std::string& dir, IPrompter& prompter, const TLivingOptions& living) {
  TAncestorListOptions o;
  o.selectedOnly = false;  // every person a proband: the living ones too
  o.personDoc = true;
  o.living = living;
  THtmlSettings s = ReadHtmlSettings(*Config);
  s.fotosKopieren = true;
  const TAncestorListResult r = TAncestorListPages(db, s, TreeListAttributes(), o).Run(dir, prompter, UnwatchedRun());
  EXPECT_EQ(r.status, TAncestorListResult::Written);
  return r.livingHidden;
}

int RunFamilyBook(TAhnenDB& db, const std::string& dir, IPrompter& prompter, const TLivingOptions& living) {
  TFamilyBookOptions o;
  o.living = living;
  THtmlSettings s = ReadHtmlSettings(*Config);
  s.fotosKopieren = true;
  const TFamilyBookResult r = TFamilyBookPages(db, s, o).Run(dir, prompter, UnwatchedRun());
  EXPECT_EQ(r.status, TFamilyBookResult::Written);
  return r.livingHidden;
}

class LivingPages : public HtmlFamilyTest, public testing::WithParamInterface<TGenerator> {
 protected:
  void SetUp() override {
    SetClock([] { return TClock::from_time_t(1796983200); });  // 2026-12-11 10:00 UTC
    HtmlFamilyTest::SetUp();
    GiveEmilFourEvents();  // dead, so only the three below and Paul are living
    lena = PersonWith("Lena", "Meier", 1, emil, 0, "1996.06.14", "Bern");
    TPersonDetail p = *db().getPersonDetail(lena);
    p.GeburtOrt = "Geheimhausen";
    p.Strasse = "Geheimweg 7";
    p.AdressOrt = "Verborgenstadt";
    p.Beruf = "Geheimagentin";
    p.Kommentar = {"Privatnotiz"};
    db().update(p);
    dir.Write("lena.png", "Bild");
    TMedia m;
    m.Id = lena;
    m.File = dir.File("lena.png");
    m.Title = "Lena";
    db().insertMedia(m);
    // Known only through a recent child.
    otto = PersonWith("Otto", "Ohnedatum", 0, 0, 0, "0000.00.00", "Ottostadt");
    mia = PersonWith("Mia", "Ohnedatum", 1, otto, 0, "2001.03.03");
    TPersonDetail c = *db().getPersonDetail(mia);
    c.GeburtOrt = "Kinderort";
    db().update(c);
  }
  void TearDown() override {
    HtmlFamilyTest::TearDown();
    SetClock({});
  }
  // Every file of the folder that holds the text.
  std::vector<std::string> FilesWith(const std::string& text) const {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(Out())) {
      const std::string name = fs::relative(e.path(), Out()).generic_string();
      if (name.find(text) != std::string::npos) files.push_back(name);
      else if ((e.path().extension() == ".html" || e.path().extension() == ".js") &&
               PageText(Out(), name).find(text) != std::string::npos)
        files.push_back(name);
    }
    return files;
  }
  int lena = 0, otto = 0, mia = 0;
};

TEST_P(LivingPages, ShowOnlyTheNamesOfLivingPersons) {
  // Lena, Otto and Mia, and Paul, born 1925 with no death.
  EXPECT_EQ(GetParam().run(db(), Out(), prompter, TLivingOptions()), 4);
  for (const char* secret : kSecrets) EXPECT_EQ(FilesWith(secret), std::vector<std::string>{}) << secret;
  EXPECT_FALSE(FilesWith("Lena").empty());
  EXPECT_FALSE(FilesWith("Mia").empty());
  // No date or place list names them, not even without a date.
  for (const char* list : {"personenlisteNachGeburt.html", "personenlisteNachTod.html", "personenlisteNachOrt.html"}) {
    ASSERT_TRUE(fs::exists(Out() + list)) << list;
    EXPECT_EQ(PageText(Out(), list).find("Lena"), std::string::npos) << list;
    EXPECT_EQ(PageText(Out(), list).find("Mia"), std::string::npos) << list;
  }
  // The dead keep their data.
  EXPECT_FALSE(FilesWith("Friedhof Ulm").empty());
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
}

TEST_P(LivingPages, ShowLivingPersonsFullyWithTheOption) {
  TLivingOptions living;
  living.showLiving = true;
  EXPECT_EQ(GetParam().run(db(), Out(), prompter, living), 0);
  for (const char* secret : {"1996", "Geheimhausen", "Geheimweg", "Ottostadt", "Kinderort"})
    EXPECT_FALSE(FilesWith(secret).empty()) << secret;
}

TEST_P(LivingPages, NameLivingPersonsLebendePersonWithTheOption) {
  TLivingOptions living;
  living.nameAsLiving = true;
  EXPECT_EQ(GetParam().run(db(), Out(), prompter, living), 4);
  EXPECT_EQ(FilesWith("Lena"), std::vector<std::string>{});
  EXPECT_EQ(FilesWith("Ohnedatum"), std::vector<std::string>{});
  EXPECT_FALSE(FilesWith("Lebende Person").empty());
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
  // It is no name of any name index or list.
  for (const char* page : {"vornamen.html", "nachnamen.html", "personenlisteNachVorname.html",
                           "personenlisteNachName.html"}) {
    if (!fs::exists(Out() + page)) continue;
    const std::string text = PageText(Out(), page);
    EXPECT_EQ(text.find("Lebende"), std::string::npos) << page;
  }
}

TEST_P(LivingPages, LivingPersonsSheetHasNoLoneDash) {
  GetParam().run(db(), Out(), prompter, TLivingOptions());
  const std::string sheet = SheetFile(lena, "html");
  if (!fs::exists(Out() + sheet)) GTEST_SKIP() << "no sheet for Lena from this generator";
  const std::string text = PageText(Out(), sheet);
  EXPECT_NE(text.find("Lena"), std::string::npos);
  EXPECT_EQ(text.find("<i> - </i>"), std::string::npos) << text;
}

const TGenerator kGenerators[] = {
    {"Karteiblaetter und Listen", &RunSheets},
    {"Vorfahrenlisten", &RunAncestorPages},
    {"Ortsfamilienbuch", &RunFamilyBook},
};

INSTANTIATE_TEST_SUITE_P(Generators, LivingPages, testing::ValuesIn(kGenerators), NameCases(&TGenerator::name));

}  // namespace
