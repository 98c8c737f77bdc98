// The names of the archive: which files belong to the database part, which
// entry names a restore may write, the proposed archive name and where the
// media directory of a project file lies.
#include <filesystem>

#include "archive/ArchiveName.h"
#include "archive/ArchivePatterns.h"
#include "archive/ProjectMediaDir.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"

namespace {

struct NameCase {
  const char* name;
  bool database;
};

class DatabaseFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(DatabaseFileName, MatchesThePatternsWithoutRegardToCase) {
  EXPECT_EQ(IsDatabaseFileName(GetParam().name), GetParam().database) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DatabaseFileName,
    ::testing::Values(NameCase{"Meier.ov", true}, NameCase{"ORVELIN.OV", true}, NameCase{"ort.lst", true},
                      NameCase{"selpers.lst", true}, NameCase{"dbLog.txt", true}, NameCase{"DBLOG.TXT", true},
                      NameCase{"Person.DB", true}, NameCase{"person.db", true}, NameCase{"Person", true},
                      NameCase{"Ehe.DB", true}, NameCase{"Link.DB", true}, NameCase{"Media.DB", true},
                      NameCase{"Divers.DB", true}, NameCase{"fact.DB", true}, NameCase{"KEY.db", true},
                      NameCase{"source.DB", true}, NameCase{"auswahl.ova", true},
                      // the journal of an unfinished transaction is no data
                      NameCase{"Person.DB-journal", false}, NameCase{"key.DB-wal", false},
                      NameCase{"Personen.DB", false}, NameCase{"foto.jpg", false}, NameCase{"dbLog.txt.bak", false},
                      NameCase{"GedImport.txt", false}, NameCase{".ov", false}),
    NameCases(&NameCase::name));

TEST(PlainEntryName, OnlyAFileNameWithoutAnyDirectoryPart) {
  for (const char* bad :
       {"", ".", "..", "../../.bashrc", "/etc/x", "a/../../x", "sub/x.jpg", "..\\x.jpg", "C:x.jpg", "x\ny.jpg", "dir/"})
    EXPECT_FALSE(IsPlainEntryName(bad)) << bad;
  for (const char* good : {"foto.jpg", "..foto.jpg", ".hidden", "Bild Nr. 1 (alt).JPG", "Müller.png"})
    EXPECT_TRUE(IsPlainEntryName(good)) << good;
}

TEST(ProposedArchiveName, TitleAndDateWithoutTheCharactersNamesShouldNotHold) {
  const auto day = TClock::from_time_t(1796983200);  // 11.12.2026
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(ProposedArchiveFileName("Familie Meier", day), "Familie_Meier-11122026.zip");
  EXPECT_EQ(ProposedArchiveFileName("", day), "sicherung-11122026.zip");
  EXPECT_EQ(ProposedArchiveFileName("Müller & Co. (alt); \"a/b\\c\":d,e'", day), "Müller__Co_alt_abcde-11122026.zip");
  ::setenv("HOME", "/home/anna", 1);
  EXPECT_EQ(ProposedArchivePath("Meier", day), "/home/anna/Meier-11122026.zip");
}

class MediaDirTest : public CoreTest {};

TEST_F(MediaDirTest, RelativeDirectoriesLieInTheDatabaseDirectory) {
  const struct {
    const char* line;
    std::string expected;
  } cases[] = {
      {"", dir.Path() + "media/"},
      {"Media-Dir=Bilder", dir.Path() + "Bilder/"},
      {"Media-Dir=Bilder\\Fotos\\", dir.Path() + "Bilder/Fotos/"},
      {"Media-Dir=../geteilt", std::filesystem::path(dir.Path()).parent_path().parent_path().string() + "/geteilt/"},
      {"Media-Dir='/srv/bilder'", "/srv/bilder/"},
  };
  for (const auto& c : cases) {
    const std::string project = WriteProject(std::string("[Verzeichnisse]\n") + c.line);
    EXPECT_EQ(ProjectMediaDir(project), c.expected) << c.line;
  }
}

TEST(FollowedMediaDir, OnlyADirectoryInsideTheOldDatabaseMoves) {
  EXPECT_EQ(FollowedMediaDir("/alt/db/media/", "/alt/db/", "/neu/db/"), "/neu/db/media/");
  EXPECT_EQ(FollowedMediaDir("/alt/db/Bilder/2020/", "/alt/db/", "/neu/db/"), "/neu/db/Bilder/2020/");
  EXPECT_EQ(FollowedMediaDir("/srv/bilder/", "/alt/db/", "/neu/db/"), "/srv/bilder/");
  EXPECT_EQ(FollowedMediaDir("/alt/dbx/media/", "/alt/db/", "/neu/db/"), "/alt/dbx/media/");
  EXPECT_EQ(FollowedMediaDir("/alt/db/media/", "", "/neu/db/"), "/alt/db/media/");
}

}  // namespace
