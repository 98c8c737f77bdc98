// "ovtool graphic", run as the built program: a chart of a small family
// written as a graphic file, that file read without a database and written
// again to the same bytes, damaged files with the German message and status
// 1, and arguments that do not fit.
#include <gtest/gtest.h>

#include "core/Project.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphicDoc.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"
#include "tests/graphic/GraphDocSupport.h"

namespace {

// Four persons are stored in insert order, and the parent ids 1 and 2 in the rows stand for Karl
// and Berta; the tests' --person 1 and --person 3 rely on the same order.
class OvtoolGraphic : public OvtoolProjectTest {
 protected:
  void SetUp() override {
    OvtoolProjectTest::SetUp();
    struct Row {
      const char* vorname;
      int sex, vater, mutter;
    };
    for (const Row& r : {Row{"Karl", sexMale, 0, 0}, Row{"Berta", sexFemale, 0, 0}, Row{"Dora", sexFemale, 1, 2},
                         Row{"Emil", sexMale, 1, 2}}) {
      TPersonDetail p = NewPerson(r.vorname, "Alt", r.sex, r.vater, r.mutter);
      AhnenDB->insert(p);
    }
    // Marries Karl and Berta, so the descendant chart below places Berta as his partner.
    Marry(1, 2);
    // The project is closed before any test, so the built program, run as its own process, opens
    // it itself.
    CloseProject();
  }

  // Every call goes to the "graphic" command; args carry their own quoting of paths.
  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "graphic " + args); }
};

TEST_F(OvtoolGraphic, AChartIsWrittenAndAFileReadWithoutDatabaseIsWrittenToTheSameBytes) {
  const TOvtoolResult built = Run("'" + project + "' --person 1 --art nachkommen --ovg '" + dir.File("a.ovg") + "'");
  ASSERT_EQ(built.status, 0) << built.err;
  // Karl with Berta as his partner, Dora and Emil below her, the title.
  EXPECT_EQ(built.out.substr(0, built.out.find("Fläche")), "Personenkästchen: 4\nVerbindungen: 2\nObjekte: 3\n");
  TGraphicDoc doc;
  doc.LoadFromFile(dir.File("a.ovg"));
  ASSERT_EQ(doc.BoxCount(), 4);
  EXPECT_EQ(doc.StartPersonId(), 1);
  EXPECT_GT(doc.Extent.Width, 40);

  // Only --datei and --ovg are given, so the file is read without any project or database.
  const TOvtoolResult again = Run("--datei '" + dir.File("a.ovg") + "' --ovg '" + dir.File("b.ovg") + "'");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(dir.Read("b.ovg"), dir.Read("a.ovg"));

  // Dora (3) with one generation gives herself and her two parents; output from "Objekte" on is
  // not checked.
  const TOvtoolResult ancestors = Run("'" + project + "' --person 3 --art vorfahren --generationen 1");
  ASSERT_EQ(ancestors.status, 0) << ancestors.err;
  EXPECT_EQ(ancestors.out.substr(0, ancestors.out.find("Objekte")), "Personenkästchen: 3\nVerbindungen: 2\n");
}

TEST_F(OvtoolGraphic, AFileWhosePicturesAreMissingIsWrittenWithTheirNames) {
  TGraphicDoc doc;
  FillSampleDocument(doc);  // a photo, a picture object and a background nowhere on disk
  doc.SaveToFile(dir.File("bilder.ovg"));
  // The pictures named in the file are missing from disk, yet the file is written again with the
  // same bytes.
  const TOvtoolResult r = Run("--datei '" + dir.File("bilder.ovg") + "' --ovg '" + dir.File("neu.ovg") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Personenkästchen: 4\nVerbindungen: 2\nObjekte: 3\nFläche: 480 x 640\n");
  EXPECT_EQ(dir.Read("neu.ovg"), dir.Read("bilder.ovg"));
}

TEST_F(OvtoolGraphic, AFileThatCannotBeReadGivesTheMessageAndStatusOne) {
  dir.Write("kein.ovg",
            "\x0eOrvelin-Grafik\x03"
            "1.0");
  TOvtoolResult r = Run("--datei '" + dir.File("kein.ovg") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Datei \"" + dir.File("kein.ovg") + "\" ist eine nicht unterstützte Grafik-Version!\n");

  TGraphicDoc doc;
  // Cutting the last three bytes from the file of an empty document makes the reader fail in its
  // UserObject section.
  std::string bytes = WriteOvg(doc);
  bytes.resize(bytes.size() - 3);
  dir.Write("kurz.ovg", bytes);
  r = Run("--datei '" + dir.File("kurz.ovg") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Filestruktur ist nicht korrekt (UserObject)!\n");
  // An unknown person id is refused with its own message.
  EXPECT_EQ(Run("'" + project + "' --person 99").err, "Person [99] existiert nicht.\n");
}

TEST_F(OvtoolGraphic, ArgumentsThatDoNotFitGiveTheUsage) {
  for (const std::string& args :
       std::vector<std::string>{"", "'" + project + "'", "'" + project + "' --person x",
                                "'" + project + "' --person 1 --art beide", "--datei", "--datei a.ovg --person 1"}) {
    // Each set lacks a person, gives a bad number or chart kind, leaves --datei empty, or mixes
    // --datei with --person; all of them give status 2 and the usage.
    const TOvtoolResult r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("ovtool graphic --datei DATEI.ovg"), std::string::npos) << args;
  }
}

}  // namespace
