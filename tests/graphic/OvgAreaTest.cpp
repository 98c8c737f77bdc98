// The drawing area a graphic file may say: a hundred times what its objects
// reach, at least 10,000 units and at most 4,000,000 a side unless the
// objects reach further; anything else, and any negative side, is refused
// as a damaged file and leaves the document empty.
#include <gtest/gtest.h>

#include <memory>

#include "graphic/GraphFile.h"
#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectText.h"
#include "tests/core/CaseName.h"

namespace {

struct AreaCase {
  std::string name;
  int reachRight, reachBottom;  // where the one text object ends; 0: no object
  int width, height;
  bool read;
};

class OvgAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(OvgAreaTest, TheAreaIsReadOrTheFileRefused) {
  const AreaCase& c = GetParam();
  TGraphicDoc written;
  if (c.reachRight > 0) {
    auto text = std::make_unique<TUserObjectText>();
    text->Text = "Rand";
    text->Width = 40;
    text->Height = 20;
    text->Left = c.reachRight - text->Width;
    text->Top = c.reachBottom - text->Height;
    written.AddUserObject(std::move(text));
  }
  written.Extent.Width = c.width;
  written.Extent.Height = c.height;
  const std::string bytes = WriteOvg(written);

  TGraphicDoc doc;
  if (c.read) {
    ASSERT_NO_THROW(ReadOvg(doc, bytes, "a.ovg"));
    EXPECT_EQ(doc.Extent.Width, c.width);
    EXPECT_EQ(doc.Extent.Height, c.height);
    return;
  }
  try {
    ReadOvg(doc, bytes, "a.ovg");
    FAIL() << "read an area of " << c.width << " x " << c.height;
  } catch (const EGraphicFile& e) {
    EXPECT_EQ(std::string(e.what()), "Filestruktur ist nicht korrekt (Zeichnungsfläche " + std::to_string(c.width) +
                                         " x " + std::to_string(c.height) + ")!");
  }
  EXPECT_EQ(doc.UserObjectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, OvgAreaTest,
    testing::Values(AreaCase{"leer ohne Fläche", 0, 0, 0, 0, true},
                    AreaCase{"leer mit der freien Fläche", 0, 0, 10000, 10000, true},
                    AreaCase{"leer eine Einheit zu breit", 0, 0, 10001, 10, false},
                    AreaCase{"hundertfach", 300, 200, 30000, 20000, true},
                    AreaCase{"eine Einheit breiter als hundertfach", 300, 200, 30001, 20000, false},
                    AreaCase{"eine Einheit höher als hundertfach", 300, 200, 30000, 20001, false},
                    AreaCase{"höchstens vier Millionen", 50000, 50000, 4000000, 4000000, true},
                    AreaCase{"über vier Millionen", 50000, 50000, 4000001, 10, false},
                    AreaCase{"Objekte über vier Millionen", 5000000, 60, 5000000, 60, true},
                    AreaCase{"breiter als die Objekte über vier Millionen", 5000000, 60, 5000001, 60, false},
                    AreaCase{"negativ", 0, 0, -5, 408, false}, AreaCase{"negative Höhe", 300, 200, 300, -1, false},
                    AreaCase{"acht Millionen breit", 200, 100, 8388607, 408, false},
                    AreaCase{"zwei Milliarden im Quadrat", 200, 100, 2000000000, 2000000000, false}),
    NameCases(&AreaCase::name));

}  // namespace
