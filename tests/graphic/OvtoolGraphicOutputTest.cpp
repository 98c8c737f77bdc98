// "ovtool graphic" writing pictures and pages, run as the built program: the
// drawing area as SVG and PNG (whatever the file is called), and its tiled
// pages as a PDF, from a project and from a graphic file alone (with its
// background and picture objects).
#include <gtest/gtest.h>

#include "core/Project.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectImage.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolGraphicOutput : public OvtoolProjectTest {
 protected:
  void SetUp() override {
    OvtoolProjectTest::SetUp();
    TPersonDetail karl = NewPerson("Karl", "Zeichner", sexMale);
    TPersonDetail berta = NewPerson("Berta", "Zeichner", sexFemale);
    TPersonDetail dora = NewPerson("Dora", "Zeichner", sexUnknown, 1, 2);
    for (TPersonDetail* p : {&karl, &berta, &dora}) AhnenDB->insert(*p);
    CloseProject();
  }

  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "graphic " + args); }
};

TEST_F(OvtoolGraphicOutput, PicturesAndPagesFromAProjectAndFromAFile) {
  const TOvtoolResult r =
      Run("'" + project + "' --person 3 --art vorfahren --ovg '" + dir.File("a.ovg") + "' --svg '" + dir.File("a.svg") +
          "' --png '" + dir.File("a.bild") + "' --pdf '" + dir.File("a.pdf") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // A chart of three small boxes fits one page at 100 %.
  EXPECT_NE(r.out.find("Seiten: 1\n"), std::string::npos) << r.out;
  const std::string svg = dir.Read("a.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  for (const char* name : {"Karl", "Berta", "Dora", "Vorfahren von"})
    EXPECT_NE(svg.find(name), std::string::npos) << name;
  // --png writes a PNG whatever the name says.
  EXPECT_EQ(dir.Read("a.bild").substr(0, 4), "\x89PNG");
  EXPECT_EQ(dir.Read("a.pdf").substr(0, 5), "%PDF-");

  // The file alone gives the same picture.
  const TOvtoolResult again = Run("--datei '" + dir.File("a.ovg") + "' --svg '" + dir.File("b.svg") + "'");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(dir.Read("b.svg"), svg);
}

// A picture of w x h pixels of one colour, as a PPM file.
std::string Ppm(int w, int h, char red, char green, char blue) {
  std::string bytes = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
  for (int i = 0; i < w * h; ++i) bytes += std::string{red, green, blue};
  return bytes;
}

TEST_F(OvtoolGraphicOutput, AFileIsDrawnWithItsBackgroundAndPictureObjects) {
  dir.Write("grund.ppm", Ppm(2, 2, '\xff', 0, 0));
  dir.Write("haus.ppm", Ppm(3, 3, 0, 0, '\xff'));
  TGraphicDoc doc;
  doc.Extent.Width = 200;
  doc.Extent.Height = 150;
  doc.BackgroundFile = dir.File("grund.ppm");
  auto picture = std::make_unique<TUserObjectImage>();
  picture->FileName = dir.File("haus.ppm");
  picture->Scale = 10;
  picture->Left = 40;
  picture->Top = 50;
  picture->Width = 30;
  picture->Height = 30;
  doc.AddUserObject(std::move(picture));
  doc.SaveToFile(dir.File("bilder.ovg"));
  const TOvtoolResult r = Run("--datei '" + dir.File("bilder.ovg") + "' --svg '" + dir.File("bilder.svg") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = dir.Read("bilder.svg");
  // The background stretched over the whole area, the picture where it stands.
  EXPECT_NE(svg.find("<image x=\"0\" y=\"0\" width=\"200\" height=\"150\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<image x=\"40\" y=\"50\" width=\"30\" height=\"30\""), std::string::npos) << svg;
}

TEST_F(OvtoolGraphicOutput, APictureThatCannotBeWrittenGivesStatusOne) {
  const TOvtoolResult r = Run("'" + project + "' --person 3 --svg '" + dir.File("fehlt/a.svg") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("kann nicht geschrieben werden"), std::string::npos) << r.err;
}

}  // namespace
