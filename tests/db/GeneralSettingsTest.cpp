// The values of the general settings dialog: read with the option defaults,
// taken over into every field, the read-only rule with an open person view,
// and the change log switched at once.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/FileHelpers.h"
#include "core/GeneralSettings.h"
#include "core/Paths.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Each test gets a project whose file sets the title to "Alt" and turns the change log off. Every
// other value comes from the option defaults. TearDown destroys the configuration before the base
// class tears down, the reverse of the order in SetUp.
class GeneralSettingsTest : public DbProjectTest {
 protected:
  void SetUp() override {
    DbProjectTest::SetUp();
    config = std::make_unique<TConfiguration>(WriteProject("[Allgemein]\nTitel=Alt\n[Datenbank]\nLogDBAktionen=0"));
  }
  void TearDown() override {
    config.reset();
    DbProjectTest::TearDown();
  }
  std::unique_ptr<TConfiguration> config;
};

TEST_F(GeneralSettingsTest, ReadsTheConfigurationWithTheOptionDefaults) {
  const TGeneralSettings s = ReadGeneralSettings(*config);
  EXPECT_EQ(s.titel, "Alt");
  // The media folder defaults to "media/" under the project directory that the fixture created.
  EXPECT_EQ(s.mediaDir, dir.Path() + "media/");
  EXPECT_FALSE(s.logDBAktionen);
  EXPECT_TRUE(s.tipps);
  EXPECT_EQ(s.detailSeparator, ":");
  EXPECT_EQ(s.sourceSeparator, ";");
  EXPECT_EQ(s.diversesTitel, "Diverses");
  EXPECT_EQ(s.maxBaumGenerationen, 20);
  EXPECT_TRUE(s.famNameAuto);
  EXPECT_TRUE(s.grafikDialog);
}

TEST_F(GeneralSettingsTest, TakesOverEveryValue) {
  // Every field is set away from its default, so a field that is not taken over fails one of the
  // checks below.
  TGeneralSettings s;
  s.titel = "Neu";
  s.mediaDir = "/bilder/";
  s.logDBAktionen = false;
  s.useStartPerson = true;
  s.startPerson = 42;
  s.grafikDialog = false;
  s.druckDialog = false;
  s.webDialog = false;
  s.tipps = false;
  s.standardRegister = 3;
  s.ansichtGross = true;
  s.diversesTitel = "Sonstiges";
  s.diversesListe = {"Hof", "Zunft"};
  s.maxBaumGenerationen = 7;
  s.famNameAuto = false;
  s.famNameBeide = true;
  s.famNameListe = true;
  s.nachnameGross = true;
  s.datumJahr = true;
  s.alternativDatum = true;
  s.monatsname = true;
  s.detailSeparator = "/";
  s.sourceSeparator = "|";
  s.juedischeZeichen = true;
  s.specialFont = true;
  // With nurLesen left false and no view open, nothing about read-only changes, so the result is
  // None and no prompt is shown.
  EXPECT_EQ(TakeOverGeneralSettings(*config, s, false), TReadOnlyChange::None);
  EXPECT_EQ(config->Titel, "Neu");
  EXPECT_EQ(config->MediaDir, "/bilder/");
  EXPECT_TRUE(config->UseStartPerson);
  EXPECT_EQ(config->StartPerson, 42);
  EXPECT_FALSE(config->Grafik.ShowDialog);
  EXPECT_FALSE(config->ShowDruckDialog);
  EXPECT_FALSE(config->ShowWebDialog);
  // The tips switch is stored as the text "False" in Options[8], not as a bool. The two separators
  // are stored in Options[27] and Options[28].
  EXPECT_EQ(config->Options[8], "False");
  EXPECT_EQ(config->StandardPersonenRegister, 3);
  EXPECT_TRUE(config->PersonenAnsichtGross);
  EXPECT_EQ(config->DiversesTitel, "Sonstiges");
  EXPECT_EQ(config->DiversesListe, (std::vector<std::string>{"Hof", "Zunft"}));
  EXPECT_EQ(config->MaxBaumGenerationen, 7);
  EXPECT_FALSE(config->FamNameAuto);
  EXPECT_TRUE(config->FamNameBeide && config->FamNameListe && config->NachnameGross && config->DatumJahr);
  EXPECT_TRUE(config->AlternativDatum && config->Monatsname && config->JuedischeZeichen && config->SpecialFont);
  EXPECT_EQ(config->Options[27], "/");
  EXPECT_EQ(config->Options[28], "|");
  EXPECT_TRUE(prompter.asked.empty());
}

// before is NurLesen before the call and wanted is what the dialog asks for. change and after are
// the expected result and the expected final value. told says whether one information prompt is
// expected.
struct TReadOnlyCase {
  const char* name;
  bool before, wanted, viewOpen;
  TReadOnlyChange change;
  bool after;
  bool told;
};

class ReadOnlyRule : public GeneralSettingsTest, public ::testing::WithParamInterface<TReadOnlyCase> {};

TEST_P(ReadOnlyRule, CannotBeSetWhileAPersonViewIsOpen) {
  const TReadOnlyCase& c = GetParam();
  // NurLesen is set before the settings are read, so the only value that differs from the stored
  // one is nurLesen.
  config->NurLesen = c.before;
  TGeneralSettings s = ReadGeneralSettings(*config);
  s.nurLesen = c.wanted;
  EXPECT_EQ(TakeOverGeneralSettings(*config, s, c.viewOpen), c.change);
  EXPECT_EQ(config->NurLesen, c.after);
  ASSERT_EQ(prompter.asked.size(), c.told ? 1u : 0u);
  if (c.told) {
    EXPECT_EQ(prompter.asked[0].kind, PromptKind::Information);
    EXPECT_EQ(prompter.asked[0].text,
              "Nur-Lesen-Zugriffsschutz kann nur gesetzt werden, wenn keine Personenansichten mehr offen sind!");
    EXPECT_EQ(prompter.asked[0].buttons, PromptButtons::Ok);
  }
}

// Only turning read-only on while a view is open is refused; it leaves the value false and shows
// one OK prompt. Clearing is allowed with or without a view, and asking for the value already set
// gives None.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyRule,
    ::testing::Values(TReadOnlyCase{"SetWithoutView", false, true, false, TReadOnlyChange::Set, true, false},
                      TReadOnlyCase{"RefusedWhileViewOpen", false, true, true, TReadOnlyChange::Refused, false, true},
                      TReadOnlyCase{"ClearedWithViewOpen", true, false, true, TReadOnlyChange::Cleared, false, false},
                      TReadOnlyCase{"ClearedWithoutView", true, false, false, TReadOnlyChange::Cleared, false, false},
                      TReadOnlyCase{"KeptSetWithViewOpen", true, true, true, TReadOnlyChange::None, true, false},
                      TReadOnlyCase{"KeptClearWithViewOpen", false, false, true, TReadOnlyChange::None, false, false}),
    NameCases(&TReadOnlyCase::name));

TEST_F(GeneralSettingsTest, TheChangeLogOpensAndClosesAtOnce) {
  // The project file turns logging off, so the log file must not exist before the change.
  const std::string log = config->ChangeLogPath();
  EXPECT_FALSE(FileExists(log));
  TGeneralSettings s = ReadGeneralSettings(*config);
  s.logDBAktionen = true;
  TakeOverGeneralSettings(*config, s, false);
  EXPECT_TRUE(config->LogDBAktionen);
  // Turning logging on creates the file at once, without waiting for a restart.
  ASSERT_TRUE(FileExists(log));
  config->LogChange("eins");
  s.logDBAktionen = false;
  TakeOverGeneralSettings(*config, s, false);
  EXPECT_FALSE(config->LogDBAktionen);
  config->LogChange("zwei");  // not written: logging is off
  const std::string text = dir.Read(ExtractFileName(log));
  EXPECT_NE(text.find("eins"), std::string::npos);
  EXPECT_EQ(text.find("zwei"), std::string::npos);
  // Opening the log writes a " Neue Session" line as well as the entries.
  EXPECT_NE(text.find(" Neue Session"), std::string::npos);
}

}  // namespace
