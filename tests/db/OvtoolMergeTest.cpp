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
  EXPECT_EQ(kept->Vorname, "Johann");                                     // its own
  EXPECT_EQ(kept->Nachname, "Mayer");                                     // named
  EXPECT_EQ(kept->Geburt, "1850.00.00");                                  // empty, filled
  EXPECT_EQ(kept->GeburtQuelle, "Kirchenbuch: S. 1; Zivilstand: Nr. 3");  // joined
  EXPECT_FALSE(AhnenDB->personExists(2));
  EXPECT_EQ(AhnenDB->getPerson(3)->Vater, 1);
  const std::string text = AhnenDB->personText(1);
  ASSERT_TRUE(CloseProject());
  EXPECT_EQ(r.out,
            "Quellenangaben übernommen in \"Quelle der Geburt\": Zivilstand: Nr. 3\n"
            "Abweichend, als freier Eintrag behalten: Vorname (abweichend): Johan\n"
            "Abweichend, als freier Eintrag behalten: Nachname (abweichend): Meier\n"
            "Person [2] in " +
                text + " zusammengeführt.\n");
  EXPECT_EQ(dir.Read("selpers.lst"), "1\r\n");
  const TIniFile ini(project);
  EXPECT_EQ(ini.ReadInteger("Favoriten", "id0", 0), 1);
  EXPECT_EQ(ini.ReadString("Favoriten", "t0", ""), text);
  EXPECT_TRUE(ini.ReadBool("Favoriten", "ch0", false));
  EXPECT_FALSE(ini.ValueExists("Favoriten", "id1"));
  EXPECT_EQ(ini.ReadInteger("Verlauf", "id0", 0), 1);
  EXPECT_EQ(ini.ReadString("Verlauf", "t0", ""), "13.12. 10:00  " + text);
}

namespace {

int Occurrences(const std::string& text, const std::string& value) {
  int n = 0;
  for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + value.size())) ++n;
  return n;
}

}  // namespace

// Both entries of one man with what each knows: comments, sources, birth
// places, occupations, marriages to the same wife with a child each and one
// to another. The GEDCOM export after the merge holds every value that the
// export before held, each once.
TEST_F(OvtoolMergeTest, TheExportAfterwardsHoldsEveryValueOnce) {
  OpenProject(project);
  const auto fill = [](int id, const char* comment, const char* source, const char* birthSource, const char* place,
                       const char* occupation) {
    auto p = AhnenDB->getPersonDetail(id);
    p->Kommentar = {comment};
    p->Quelle = source;
    p->GeburtQuelle = birthSource;
    p->GeburtOrt = place;
    p->Beruf = occupation;
    AhnenDB->update(*p);
  };
  fill(1, "Notiz-Alpha", "Kirchenbuch: S. 11", "Kirchenbuch: S. 1", "Kelkheim", "Bäcker");
  fill(2, "Notiz-Beta", "Zivilstandsamt: Nr. 22", "Kirchenbuch: S. 1; Zivilstand: Nr. 3", "Hofheim", "Müllermeister");
  const auto person = [](const char* first, int sex, int vater, int mutter) {
    TPersonDetail p;
    p.Vorname = first;
    p.Nachname = "Roth";
    p.Geschlecht = sex;
    p.Vater = vater;
    p.Mutter = mutter;
    AhnenDB->insert(p);
    return p.Id;
  };
  const int eva = person("Eva", sexFemale, 0, 0);
  const int rosa = person("Rosa", sexFemale, 0, 0);
  const auto marry = [](int mann, int frau, const char* date, const char* place, const char* source) {
    TEheRec rec;
    rec.Mann = mann;
    rec.Frau = frau;
    rec.Verheiratet = true;
    rec.Heirat = date;
    rec.HeiratOrt = place;
    rec.HeiratQuelle = source;
    AhnenDB->insertMarriage(rec);
  };
  marry(1, eva, "1875.05.01", "Eppstein", "Ehebuch: S. 44");
  marry(2, eva, "1875.05.02", "Lorsbach", "Ehebuch: S. 55");
  marry(2, rosa, "1895.00.00", "Wiesbaden", "");
  const int karl = person("Karlheinz", sexMale, 1, eva);
  const int lina = person("Linchen", sexFemale, 2, eva);
  ASSERT_TRUE(CloseProject());

  const auto exported = [&](const std::string& name) {
    const TOvtoolResult r = RunOvtool(dir, "export '" + project + "' '" + dir.Path() + name + "' --charset UTF-8");
    EXPECT_EQ(r.status, 0) << r.err;
    return dir.Read(name);
  };
  const std::string before = exported("vorher.ged");
  const TOvtoolResult merged = Run("1 2 +Beruf");
  ASSERT_EQ(merged.status, 0) << merged.err;
  const std::string after = exported("nachher.ged");

  // The values of each, in what the export writes of them. Dates written
  // as a kept-aside entry's text read as the window shows them.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Notiz-Alpha", "Notiz-Alpha"},
      {"Notiz-Beta", "Notiz-Beta"},
      {"PAGE S. 11", "PAGE S. 11"},
      {"PAGE Nr. 22", "PAGE Nr. 22"},
      {"PAGE Nr. 3", "PAGE Nr. 3"},
      {"PAGE S. 44", "PAGE S. 44"},
      {"PAGE S. 55", "PAGE S. 55"},
      {"Kelkheim", "Kelkheim"},
      {"Hofheim", "Hofheim"},
      {"Bäcker", "Bäcker"},
      {"Müllermeister", "Müllermeister"},
      {"Eppstein", "Eppstein"},
      {"Lorsbach", "Lorsbach"},
      {"Wiesbaden", "Wiesbaden"},
      {"1 MAY 1875", "1 MAY 1875"},
      {"2 MAY 1875", "02.05.1875"},
      {"Karlheinz", "Karlheinz"},
      {"Linchen", "Linchen"},
      {"1 NAME Johan /", "1 FACT Johan\r\n"},
      {"Meier", "Meier"},
  };
  for (const auto& [was, is] : values) {
    EXPECT_GE(Occurrences(before, was), 1) << was;
    EXPECT_EQ(Occurrences(after, is), 1) << is << "\n" << after;
  }
  // One family with Eva, both children in it.
  OpenProject(project);
  TPerson kept;
  kept.Id = 1;
  int withEva = 0;
  const auto partners = AhnenDB->getPartners(kept);
  for (const auto& p : *partners) withEva += p->Frau == eva;
  EXPECT_EQ(withEva, 1);
  EXPECT_EQ(AhnenDB->getPerson(karl)->Vater, 1);
  EXPECT_EQ(AhnenDB->getPerson(lina)->Vater, 1);
  EXPECT_EQ(AhnenDB->getPersonDetail(1)->Beruf, "Bäcker / Müllermeister");
  ASSERT_TRUE(CloseProject());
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
  // Twins: a boy and a girl.
  OpenProject(project);
  TPersonDetail anna;
  anna.Vorname = "Anna";
  anna.Nachname = "Meier";
  anna.Geschlecht = sexFemale;
  AhnenDB->insert(anna);
  ASSERT_TRUE(CloseProject());
  r = Run("1 " + std::to_string(anna.Id));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "\"Johann Meier (-) [1]\" ist männlich, \"Anna Meier (-) [" + std::to_string(anna.Id) +
                       "]\" weiblich. Personen verschiedenen Geschlechts können nicht zusammengeführt werden.\n");
  r = Run("1 2 +Geburt");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Das Feld \"Geburt\" kann nicht beide Werte aufnehmen.\n");
  r = Run("1 zwei");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ovtool merge PROJEKTDATEI ID_BEHALTEN ID_WEG [FELD...]"), std::string::npos);

  OpenProject(project);
  EXPECT_TRUE(AhnenDB->personExists(2));
  EXPECT_TRUE(AhnenDB->personExists(anna.Id));
  EXPECT_EQ(AhnenDB->getPerson(3)->Vater, 2);
  ASSERT_TRUE(CloseProject());
  EXPECT_EQ(dir.Read("selpers.lst"), "2\r\n");
}

}  // namespace
