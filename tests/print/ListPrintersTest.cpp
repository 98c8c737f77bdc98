// The lists by name: each name gives the list with its window caption,
// help topic, title, text-file name and options section; the searching
// lists say whether they take drops.
#include <gtest/gtest.h>

#include <chrono>

#include "core/Clock.h"
#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/ListPrinter.h"
#include "print/ListPrinters.h"
#include "print/SearchListPrinter.h"
#include "tests/db/DbTestSupport.h"

namespace {

// One row per list name: what the printer built from that name must report, plus how the name
// alone classifies its kind.
struct TListName {
  const char* name;
  const char* caption;
  int help;
  const char* title;  // of a proband "Hans Muster (-) [1]"
  const char* textFile;
  // A pointer to a member of TConfiguration. The test compares the address of ListOptions() with
  // the address of this member in Config, so the printer must hand back the configuration's own
  // object.
  TDruckListOptions TConfiguration::*section;
  // The default -1 marks a list that is not a searching one. It matches the -1 the test yields
  // when the cast to TSearchListPrinter fails, so rows without a drops value must name
  // non-searching lists.
  int drops = -1;  // searching lists: 1 takes drops, 0 refuses them
};

// Joins the database fixture with a TListName parameter, so each name runs against the same
// AhnenDB and Config.
class ListPrinters : public DbTest, public ::testing::WithParamInterface<TListName> {
 protected:
  void SetUp() override {
    // The base SetUp runs first so that AhnenDB and Config exist before Config is changed below.
    DbTest::SetUp();
    // 13 December 2026, noon
    SetClock([] { return TClock::time_point(std::chrono::seconds(1797163200)); });
    // Set before any printer is made; the kalender and fotoalbum rows both point at this
    // DruckFotoalbum section.
    Config->DruckFotoalbum.SetDeathDays(false);
  }
  void TearDown() override {
    // Clearing the clock first keeps the fixed time from reaching later tests; teardown runs in
    // the reverse order of SetUp.
    SetClock(nullptr);
    DbTest::TearDown();
  }
};

TEST_P(ListPrinters, KnowTheirCaptionTitleFileAndSection) {
  const TListName& l = GetParam();
  // An unknown name gives a null pointer (see the ListNames test), and the ASSERT stops this test
  // before it dereferences one.
  const std::unique_ptr<TListPrinter> list = MakeListPrinter(l.name, *AhnenDB, *Config);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Caption(), l.caption);
  EXPECT_EQ(list->HelpTopic(), l.help);
  TPerson p;
  p.Id = 1;
  p.Vorname = "Hans";
  p.Nachname = "Muster";
  // Every list is asked for a title with the same proband; lists whose expected title holds no
  // person ignore it. The register titles end in a bare blank.
  EXPECT_EQ(list->ListTitle(&p), l.title);
  EXPECT_EQ(list->TextFileName(), l.textFile);
  EXPECT_EQ(&list->ListOptions(), &((*Config).*l.section));
  // dynamic_cast gives null for any printer that is not a TSearchListPrinter, and that null is
  // mapped to -1 to match the row's default.
  auto* searching = dynamic_cast<TSearchListPrinter*>(list.get());
  EXPECT_EQ(searching ? int(searching->TakesDrops()) : -1, l.drops);
  // What ovtool checks before it opens a project is the printer's own kind.
  const TListKind kind = ListKindOf(l.name);
  // ListKindOf answers from the name without building a printer; its textFile flag must be false
  // exactly where the expected file name is empty, which holds for kalender and karteikarte-leer.
  EXPECT_EQ(kind.textFile, *l.textFile != '\0');
  // takesDrops is expected for drops 1 and also for -1, so lists that do not search count as
  // taking drops and only rows with 0 refuse them.
  EXPECT_EQ(kind.takesDrops, l.drops != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ListPrinters,
    ::testing::Values(TListName{"personenliste", "Personenliste drucken", 80, "Personenliste", "ov-pers.txt",
                                &TConfiguration::DruckPersonList},
                      TListName{"vorfahrenliste", "Vorfahrenliste drucken", 82, "Vorfahrenliste Hans Muster (-) [1]",
                                "ov-vorf.txt", &TConfiguration::DruckBaumList},
                      TListName{"vaterlinie", "Stammlinie / Vaterlinie drucken", 83, "Stammlinie Hans Muster (-) [1]",
                                "ov-vorf.txt", &TConfiguration::DruckBaumList},
                      TListName{"nachkommenliste", "Nachkommenliste drucken", 84, "Nachkommenliste Hans Muster (-) [1]",
                                "ov-nachk.txt", &TConfiguration::DruckBaumList},
                      TListName{"spitzenahnen", "Spitzenahnenliste drucken", 81, "Spitzenahnen", "ov-spitz.txt",
                                &TConfiguration::DruckPersonList},
                      TListName{"adressliste", "Adressen drucken", 85, "Adressliste vom 13.12.2026", "ov-adresse.txt",
                                &TConfiguration::DruckAllgemeineList, 1},
                      TListName{"geburtsregister", "Geburt- / Taufregister", 91, "Geburt- / Taufregister ",
                                "ov-regis.txt", &TConfiguration::DruckRegister, 1},
                      TListName{"sterberegister", "Sterbe- / Bestattungsregister", 93, "Sterbe- / Bestattungsregister ",
                                "ov-regis.txt", &TConfiguration::DruckRegister, 1},
                      TListName{"heiratsregister", "Eheregister", 92, "Eheregister ", "ov-regis.txt",
                                &TConfiguration::DruckRegister, 0},
                      TListName{"ortsliste", "Ortsnamenliste drucken", 87, "Ortsliste", "ov-ort.txt",
                                &TConfiguration::DruckAllgemeineList, 0},
                      TListName{"namensliste", "Namenliste drucken", 86, "Namenliste", "ov-name.txt",
                                &TConfiguration::DruckAllgemeineList, 0},
                      TListName{"kalender", "Kalender drucken", 90, "Geburtstage Januar 2026", "",
                                &TConfiguration::DruckFotoalbum, 0},
                      TListName{"fotoalbum", "Fotoalbum drucken", 89, "Fotoalbum", "ov-druck.txt",
                                &TConfiguration::DruckFotoalbum, 1},
                      TListName{"karteikarte", "Karteiblatt drucken", 79, "Karteiblatt Hans Muster (-)",
                                "ov-kartei.txt", &TConfiguration::DruckPerson},
                      TListName{"karteikarte-leer", "Leeres Karteiblatt drucken", 79, "Karteiblatt:", "",
                                &TConfiguration::DruckPerson},
                      TListName{"ofb", "Ortsfamilienbuch drucken", 88, "Ortsfamilienbuch", "ov-ofb.txt",
                                &TConfiguration::DruckOFB, 1}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "karteikarte-leer" becomes
      // "karteikarte_leer".
      std::string name = info.param.name;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

// Needs only the database and configuration that DbTest sets up.
class ListNames : public DbTest {};

TEST_F(ListNames, AreThoseOfThePrintMenuAndNoOthers) {
  // Vector equality checks the order of the names as well as the set.
  EXPECT_EQ(ListPrinterNames(), (std::vector<std::string>{
                                    "personenliste", "vorfahrenliste", "vaterlinie", "nachkommenliste", "spitzenahnen",
                                    "adressliste", "geburtsregister", "sterberegister", "heiratsregister", "ortsliste",
                                    "namensliste", "kalender", "fotoalbum", "karteikarte", "karteikarte-leer", "ofb"}));
  // The lookup goes by exact spelling: "Vorfahrenliste" with a capital gives no printer, while
  // "vorfahrenliste" gives one.
  EXPECT_FALSE(MakeListPrinter("Vorfahrenliste", *AhnenDB, *Config));
  EXPECT_FALSE(MakeListPrinter("", *AhnenDB, *Config));
}

}  // namespace
