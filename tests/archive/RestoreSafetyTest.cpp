// What a restore refuses and asks: entries that would write outside the
// target (zip-slip) or are no plain files are refused and named, existing
// media are replaced only when the user says so, and restoring over a
// database asks first whatever letter case its files have.
#include <filesystem>

#include "archive/RestoreRun.h"
#include "tests/archive/ArchiveTestSupport.h"

namespace {

class RestoreSafetyTest : public CoreTest {
 protected:
  TRestoreReport Restore(const std::string& archive) {
    TRestoreRequest r;
    r.archive = archive;
    r.dataDir = dir.File("ziel/daten/");
    r.mediaDir = dir.File("ziel/media/");
    return RestoreArchive(r, UnwatchedRun());
  }
};

TEST_F(RestoreSafetyTest, HostileEntriesWriteNothingOutsideTheTarget) {
  std::filesystem::create_directories(dir.File("ziel"));
  const std::string archive = dir.File("boese.zip");
  MakeZip(archive, {{"../../.bashrc", "rm -rf ~"},
                    {"/etc/x", "x"},
                    {"a/../../x", "x"},
                    {"sub/bild.jpg", "x"},
                    {"..\\..\\win.ini", "x"},
                    {"C:evil.jpg", "x"},
                    {"..", "x"},
                    {"link.jpg", "/etc/passwd", true},
                    {"leer/", ""},
                    {"gut.jpg", "gut"},
                    {"Person.DB", "tabelle"}});
  const std::vector<std::string> before = TreeBelow(dir.Path());
  const TRestoreReport report = Restore(archive);

  EXPECT_EQ(report.refused, (std::vector<std::string>{"../../.bashrc", "/etc/x", "a/../../x", "sub/bild.jpg",
                                                      "..\\..\\win.ini", "C:evil.jpg", "..", "link.jpg", "leer/"}));
  EXPECT_EQ(report.mediaFiles, 1);
  EXPECT_EQ(report.databaseFiles, 1);
  std::vector<std::string> after = TreeBelow(dir.Path());
  std::vector<std::string> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
  EXPECT_EQ(added, (std::vector<std::string>{dir.File("ziel/daten/"), dir.File("ziel/daten/Person.DB"),
                                             dir.File("ziel/media/"), dir.File("ziel/media/gut.jpg")}));
  EXPECT_EQ(dir.Read("ziel/media/gut.jpg"), "gut");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File("ziel/media/link.jpg")));
  const std::vector<std::string> lines = RestoreReportLines(report);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Nicht eingelesen, weil kein einfacher Dateiname:"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  ../../.bashrc"), lines.end());
}

TEST_F(RestoreSafetyTest, ALinkAlreadyInTheTargetIsReplacedNotFollowed) {
  std::filesystem::create_directories(dir.File("ziel/media"));
  dir.Write("draussen.txt", "bleibt");
  std::filesystem::create_symlink(dir.File("draussen.txt"), dir.File("ziel/media/bild.jpg"));
  const std::string archive = dir.File("a.zip");
  MakeZip(archive, {{"bild.jpg", "neu"}});
  prompter.answers = {PromptAnswer::Yes};
  Restore(archive);
  EXPECT_EQ(dir.Read("draussen.txt"), "bleibt");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File("ziel/media/bild.jpg")));
  EXPECT_EQ(dir.Read("ziel/media/bild.jpg"), "neu");
}

struct AskCase {
  const char* name;
  std::vector<PromptAnswer> answers;
  int asked;
  // a, b, c after the restore: "neu" when replaced
  std::vector<std::string> contents;
};

class ReplaceMediaTest : public RestoreSafetyTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(ReplaceMediaTest, ExistingMediaAreReplacedOnlyWhenTheUserSaysSo) {
  const AskCase& c = GetParam();
  std::filesystem::create_directories(dir.File("ziel/media"));
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) dir.Write(std::string("ziel/media/") + name, "alt");
  const std::string archive = dir.File("a.zip");
  MakeZip(archive, {{"a.jpg", "neu"}, {"b.jpg", "neu"}, {"c.jpg", "neu"}, {"d.jpg", "neu"}});
  prompter.answers = {c.answers.begin(), c.answers.end()};
  const TRestoreReport report = Restore(archive);

  ASSERT_EQ(static_cast<int>(prompter.asked.size()), c.asked);
  EXPECT_EQ(prompter.asked[0].text, "Soll " + dir.File("ziel/media/a.jpg") + " überschrieben werden?");
  EXPECT_TRUE(prompter.asked[0].buttons == PromptButtons::YesNoCancelAll);
  const char* names[] = {"a.jpg", "b.jpg", "c.jpg"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dir.Read(std::string("ziel/media/") + names[i]), c.contents[i]) << names[i];
  EXPECT_EQ(dir.Read("ziel/media/d.jpg"), "neu");
  EXPECT_EQ(report.mediaFiles + static_cast<int>(report.keptMedia.size()), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ReplaceMediaTest,
    ::testing::Values(
        AskCase{"JaNeinJa", {PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Yes}, 3, {"neu", "alt", "neu"}},
        AskCase{"NeinAlle", {PromptAnswer::No, PromptAnswer::All}, 2, {"alt", "neu", "neu"}},
        AskCase{"Abbrechen", {PromptAnswer::Cancel}, 1, {"alt", "alt", "alt"}},
        AskCase{"JaAbbrechen", {PromptAnswer::Yes, PromptAnswer::Cancel}, 2, {"neu", "alt", "alt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestoreSafetyTest, RestoringOverADatabaseAsksWhicheverOfItsFilesIsThere) {
  const std::string target = dir.File("db/");
  std::filesystem::create_directories(target);
  EXPECT_TRUE(ConfirmRestoreOver(target));
  EXPECT_TRUE(prompter.asked.empty());
  for (const char* name : {"PERSON.DB", "ort.lst", "Meier.OV", "source.db"}) {
    dir.Write(std::string("db/") + name, "x");
    prompter.asked.clear();
    prompter.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(ConfirmRestoreOver(target)) << name;
    ASSERT_EQ(prompter.asked.size(), 1u) << name;
    EXPECT_EQ(prompter.asked[0].text, ExistingDataWarning(target));
    EXPECT_TRUE(prompter.asked[0].buttons == PromptButtons::OkCancel);
    std::filesystem::remove(target + name);
  }
  dir.Write("db/bild.jpg", "kein Datenbank-Teil");
  prompter.asked.clear();
  EXPECT_TRUE(ConfirmRestoreOver(target));
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(ExistingDataWarning("/d/"),
            "Achtung: In Ihrem Verzeichnis /d/ befinden sich bereits Orvelin-Daten! \n\rWenn Sie mit \"OK\" "
            "fortfahren, werden diese Daten ohne Warnung überschrieben. \n\rWählen Sie \"Abbrechen\" um ein anderes "
            "Verzeichnis auszuwählen!");
}

TEST_F(RestoreSafetyTest, NoZipFileFailsWithTheWindowsMessage) {
  dir.Write("kaputt.zip", "PK nothing");
  try {
    Restore(dir.File("kaputt.zip"));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Archiv-Datei konnte nicht eingelesen werden! Ueberprüfen Sie"));
  }
}

}  // namespace
