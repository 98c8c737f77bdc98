// ovtool's merge command, run as the built program: the person that goes
// leaves the tables with its child moving to the kept one, the named fields
// come from it, the citations it adds are joined and named, and the selection file and the project's favourites and
// history follow; a refusal or an unknown field changes nothing.
#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "core/Project.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolMergeTest : public DbProjectTest {
 protected:
  // Johann Meier (1) entered again as Johan Mayer (2), born 1850, with his
  // son Karl (3); Mayer is selected, a favourite marked for the start and
  // in the history. Both cite the church book for the birth, Mayer also
  // the civil register.
  void SetUp() override {
    DbProjectTest::SetUp();
    project = WriteProject(
        "[Allgemein]\nTitel=Test\n[Favoriten]\nid0=2\nt0=Johan Mayer [2]\nch0=1\n[Verlauf]\nid0=2\n"
        "t0=13.12. 10:00  Johan Mayer [2]");
    OpenProject(project);
    const auto add = [](const char* first, const char* surname, const char* birth, int vater,
                        const char* birthSource = "") {
      TPersonDetail p;
      p.Vorname = first;
      p.Nachname = surname;
      p.Geschlecht = sexMale;
      p.Geburt = birth;
      p.Vater = vater;
      p.GeburtQuelle = birthSource;
      AhnenDB->insert(p);
      return p.Id;
    };
    add("Johann", "Meier", "0000.00.00", 0, "Kirchenbuch: S. 1");
    add("Johan", "Mayer", "1850.00.00", 0, "Kirchenbuch: S. 1; Zivilstand: Nr. 3");
    add("Karl", "Mayer", "0000.00.00", 2);
    SelectPerson(2);
    ASSERT_TRUE(CloseProject());
  }

  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "merge '" + project + "' " + args); }

  std::string project;
};

TEST_F(OvtoolMergeTest, TheSecondGoesIntoTheFirstWithTheNamedFields) {
  const TOvtoolResult r = Run("1 2 Nachname");
  ASSERT_EQ(r.status, 0) << r.err;
  OpenProject(project);
  const auto kept = AhnenDB->getPersonDetail(1);
  EXPECT_EQ(kept->Vorname, "Johann");     // its own
  EXPECT_EQ(kept->Nachname, "Mayer");     // named
  EXPECT_EQ(kept->Geburt, "1850.00.00");  // empty, filled
  EXPECT_EQ(kept->GeburtQuelle, "Kirchenbuch: S. 1; Zivilstand: Nr. 3");  // joined
  EXPECT_FALSE(AhnenDB->personExists(2));
  EXPECT_EQ(AhnenDB->getPerson(3)->Vater, 1);
  const std::string text = AhnenDB->personText(1);
  ASSERT_TRUE(CloseProject());
  EXPECT_EQ(r.out, "Quellenangaben übernommen in \"Quelle der Geburt\": Zivilstand: Nr. 3\nPerson [2] in " + text +
                       " zusammengeführt.\n");
  EXPECT_EQ(dir.Read("selpers.lst"), "1\r\n");
  const TIniFile ini(project);
  EXPECT_EQ(ini.ReadInteger("Favoriten", "id0", 0), 1);
  EXPECT_EQ(ini.ReadString("Favoriten", "t0", ""), text);
  EXPECT_TRUE(ini.ReadBool("Favoriten", "ch0", false));
  EXPECT_FALSE(ini.ValueExists("Favoriten", "id1"));
  EXPECT_EQ(ini.ReadInteger("Verlauf", "id0", 0), 1);
  EXPECT_EQ(ini.ReadString("Verlauf", "t0", ""), "13.12. 10:00  " + text);
}

TEST_F(OvtoolMergeTest, RefusalsAndUnknownFieldsChangeNothing) {
  TOvtoolResult r = Run("3 2");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "\"Johan Mayer (1850-) [2]\" ist ein Elternteil von \"Karl Mayer (-) [3]\". Eine Person kann nicht mit "
            "ihrem eigenen Elternteil zusammengeführt werden.\n");
  r = Run("1 2 Geburtstag");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Unbekanntes Feld \"Geburtstag\". Felder: Vorname, Nachname, Famname, Geschlecht, Geburt,", 0),
            0u)
      << r.err;
  r = Run("1 zwei");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ovtool merge PROJEKTDATEI ID_BEHALTEN ID_WEG [FELD...]"), std::string::npos);

  OpenProject(project);
  EXPECT_TRUE(AhnenDB->personExists(2));
  EXPECT_EQ(AhnenDB->getPerson(3)->Vater, 2);
  ASSERT_TRUE(CloseProject());
  EXPECT_EQ(dir.Read("selpers.lst"), "2\r\n");
}

}  // namespace
