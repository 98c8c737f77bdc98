// Chart files with drawing areas no output may take as they stand, through
// every output of "ovtool graphic --datei": empty and negative areas are
// refused, absurd ones are refused by the reader, a large PNG is made
// smaller and a PDF of too many pages is refused, each with the German
// message and status 1 or a line saying what was done.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectText.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

struct BoundsCase {
  std::string name;
  int width, height;              // the drawing area the file says
  int objectRight, objectBottom;  // where its one text object ends (0: no object)
  std::string output;             // --svg, --png or --pdf
  int status;
  std::string says;  // a part of standard error (status 1) or standard output (0)
};

class OvtoolGraphicBounds : public CoreTest, public testing::WithParamInterface<BoundsCase> {};

TEST_P(OvtoolGraphicBounds, TheOutputIsBoundedOrRefused) {
  const BoundsCase& c = GetParam();
  TGraphicDoc doc;
  if (c.objectRight > 0) {
    auto text = std::make_unique<TUserObjectText>();
    text->Text = "Rand";
    text->Left = c.objectRight - 40;
    text->Top = c.objectBottom - 20;
    text->Width = 40;
    text->Height = 20;
    doc.AddUserObject(std::move(text));
  }
  doc.Extent.Width = c.width;
  doc.Extent.Height = c.height;
  doc.SaveToFile(dir.File("f.ovg"));
  const TOvtoolResult r =
      RunOvtool(dir, "graphic --datei '" + dir.File("f.ovg") + "' " + c.output + " '" + dir.File("aus") + "'");
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  const std::string& text = c.status == 0 ? r.out : r.err;
  EXPECT_NE(text.find(c.says), std::string::npos) << text;
  if (c.status == 0 && c.output == "--png") {
    // The image header: width and height as big-endian 32-bit numbers.
    const std::string png = dir.Read("aus");
    ASSERT_GT(png.size(), 24u);
    auto at = [&](std::size_t i) {
      unsigned v = 0;
      for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(png[i + k]);
      return v;
    };
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(at(16), 16384u);
    EXPECT_EQ(at(20), 163u);
  }
  if (c.status != 0) {
    EXPECT_FALSE(std::filesystem::exists(dir.File("aus"))) << "a refused output leaves no file";
  }
}

const char* const kOutputs[] = {"--svg", "--png", "--pdf"};

std::vector<BoundsCase> Cases() {
  std::vector<BoundsCase> cases;
  for (const char* out : kOutputs) {
    cases.push_back({std::string("leer ") + out, 0, 0, 0, 0, out, 1, "Die Zeichnungsfläche 0 x 0 ist leer"});
    cases.push_back({std::string("ohne Höhe ") + out, 500, 0, 400, 0, out, 1, "Die Zeichnungsfläche 500 x 0 ist leer"});
    // The reader refuses these before any output is begun.
    cases.push_back({std::string("negativ ") + out, -5, 408, 0, 0, out, 1,
                     "Filestruktur ist nicht korrekt (Zeichnungsfläche -5 x 408)!"});
    cases.push_back({std::string("acht Millionen breit ") + out, 8388607, 408, 200, 100, out, 1,
                     "Filestruktur ist nicht korrekt (Zeichnungsfläche 8388607 x 408)!"});
    cases.push_back({std::string("eine Million im Quadrat ") + out, 1000000, 1000000, 200, 100, out, 1,
                     "Filestruktur ist nicht korrekt (Zeichnungsfläche 1000000 x 1000000)!"});
    cases.push_back({std::string("zwei Milliarden im Quadrat ") + out, 2000000000, 2000000000, 200, 100, out, 1,
                     "Filestruktur ist nicht korrekt (Zeichnungsfläche 2000000000 x 2000000000)!"});
  }
  // A hundred times the objects is read; the PNG is made smaller and says so.
  cases.push_back({"breit --svg", 30000, 300, 300, 200, "--svg", 0, "Fläche: 30000 x 300\n"});
  cases.push_back({"breit --png", 30000, 300, 300, 200, "--png", 0,
                   "Die Zeichnungsfläche 30000 x 300 ist für ein Bild zu groß; das Bild wurde auf 16384 x 163 Pixel "
                   "verkleinert.\n"});
  // A4 less 10 mm left and right and 20 mm at top and bottom at 300 dpi:
  // 2244 x 3036 dots, three a unit at 100 %, tiles of 748 x 1012 units.
  cases.push_back({"breit --pdf", 30000, 300, 300, 200, "--pdf", 0, "Seiten: 41\n"});  // 40.1 -> 41 x 1
  cases.push_back({"tausend Seiten --pdf", 40 * 748, 25 * 1012, 300, 253, "--pdf", 0, "Seiten: 1000\n"});
  cases.push_back({"eine Einheit mehr als tausend Seiten --pdf", 40 * 748 + 1, 25 * 1012, 300, 253, "--pdf", 1,
                   "Die Ahnengrafik ergäbe 1025 Seiten; mehr als 1000 Seiten werden nicht als PDF geschrieben.\n"});
  // 100000 / 748 = 133.7 -> 134 columns, 100000 / 1012 = 98.8 -> 99 rows.
  cases.push_back({"hunderttausend im Quadrat --pdf", 100000, 100000, 1000, 1000, "--pdf", 1,
                   "Die Ahnengrafik ergäbe 13266 Seiten; mehr als 1000 Seiten werden nicht als PDF geschrieben.\n"});
  cases.push_back(
      {"hunderttausend im Quadrat --svg", 100000, 100000, 1000, 1000, "--svg", 0, "Fläche: 100000 x 100000\n"});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Areas, OvtoolGraphicBounds, testing::ValuesIn(Cases()), NameCases(&BoundsCase::name));

}  // namespace
