// "ovtool foko" and "ovtool tinytafel", run as the built program: the files
// they write for a person's ancestors, and status 1 with the German message
// when they cannot.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "tests/exchange/foko/SurnameFamily.h"

namespace {

class SurnameExportOvtoolTest : public SurnameFamilyTest {
 protected:
  TOvtoolResult Run(const std::string& args) {
    if (Config) {
      Config->CloseDatabase();
      Config.reset();
    }
    return RunOvtool(dir, args);
  }
};

TEST_F(SurnameExportOvtoolTest, WritesTheFilesOfAPersonsAncestors) {
  const std::string id = std::to_string(peter);
  const TOvtoolResult foko = Run("foko '" + project + "' '" + dir.File("f.txt") + "' --vorfahren " + id);
  ASSERT_EQ(foko.status, 0) << foko.err;
  EXPECT_EQ(foko.out, "FOKO-Datei " + dir.File("f.txt") + " wurde erstellt.\n");
  const std::string f = dir.Read("f.txt");
  // Anna Müller, Hans and Peter Schmidt: three lines of 97 characters.
  EXPECT_EQ(f.size(), 3 * 99u);
  EXPECT_NE(f.find("M\xFCller"), std::string::npos);
  EXPECT_EQ(f.find("Meier"), std::string::npos);

  const TOvtoolResult tiny = Run("tinytafel '" + project + "' '" + dir.File("t.ttf") + "' --vorfahren " + id);
  ASSERT_EQ(tiny.status, 0) << tiny.err;
  // The day is ovtool's own, so the "W" line is only looked at for its start.
  EXPECT_EQ(dir.Read("t.ttf").rfind("N \r\nF Orvelin 2.1\r\nZ 2\r\nM460 1795 1795 M\xFCller\\Basel/Basel\r\n"
                                    "S530 1790 1820 Schmidt\\Bern/Basel\r\nW ",
                                    0),
            0u);
}

TEST_F(SurnameExportOvtoolTest, FailuresGiveStatusOne) {
  const TOvtoolResult missing = Run("foko '" + project + "' '" + dir.File("f.txt") + "' --nachkommen 999");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Die Person mit der Id 999 gibt es nicht.\n");
  const TOvtoolResult unwritable = Run("tinytafel '" + project + "' '" + dir.File("nicht/da/t.ttf") + "'");
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_FALSE(unwritable.err.empty());
  EXPECT_EQ(Run("foko '" + project + "'").status, 2);
}

}  // namespace
