// How large a PNG of a drawing area is made: one pixel a unit up to 16,384
// pixels a side and 2^26 pixels in all, beyond that the whole area scaled
// down to fit, with the line that says so.
#include <gtest/gtest.h>

#include "graphic/OutputBounds.h"
#include "tests/core/CaseName.h"

namespace {

struct FitCase {
  std::string name;
  int width, height;  // drawing units
  int pixelsWide, pixelsHigh;
  bool reduced;
};

class PictureFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(PictureFitTest, ThePictureFitsTheLimits) {
  const FitCase& c = GetParam();
  const TPictureFit fit = FitPicture(c.width, c.height);
  EXPECT_EQ(fit.width, c.pixelsWide);
  EXPECT_EQ(fit.height, c.pixelsHigh);
  EXPECT_EQ(fit.reduced, c.reduced);
  EXPECT_LE(fit.width, kMaxPictureSide);
  EXPECT_LE(fit.height, kMaxPictureSide);
  EXPECT_LE(static_cast<long long>(fit.width) * fit.height, kMaxPicturePixels);
  EXPECT_EQ(PictureReducedNote(fit, c.width, c.height).empty(), !c.reduced);
}

// The sizes worked by hand: 2^26 = 67,108,864 pixels.
INSTANTIATE_TEST_SUITE_P(Areas, PictureFitTest,
                         testing::Values(FitCase{"klein", 2000, 1500, 2000, 1500, false},
                                         FitCase{"genau die Seite", 16384, 100, 16384, 100, false},
                                         FitCase{"genau die Pixel", 8192, 8192, 8192, 8192, false},
                                         // 16384 / 16385 per unit: 100 units are 99.99 pixels.
                                         FitCase{"eine Einheit zu breit", 16385, 100, 16384, 99, true},
                                         // 16384 / 30000 = 0.546 per unit: 300 units are 163.8 pixels.
                                         FitCase{"zu breit", 30000, 300, 16384, 163, true},
                                         // sqrt(2^26 / (30000 * 20000)) = 0.33444 per unit.
                                         FitCase{"zu viele Pixel", 30000, 20000, 10033, 6688, true},
                                         // 2^13 / 4,000,000 per unit: exactly 8192 a side.
                                         FitCase{"die größte Fläche einer Datei", 4000000, 4000000, 8192, 8192, true},
                                         // 408 units at 16384 / 8,388,607 are 0.8 pixels: one at least.
                                         FitCase{"acht Millionen breit", 8388607, 408, 16384, 1, true},
                                         FitCase{"die größten Zahlen", 2147483647, 2147483647, 8192, 8192, true}),
                         NameCases(&FitCase::name));

TEST(PictureFitTest, TheNoteNamesTheAreaAndThePixels) {
  EXPECT_EQ(PictureReducedNote(FitPicture(30000, 300), 30000, 300),
            "Die Zeichnungsfläche 30000 x 300 ist für ein Bild zu groß; das Bild wurde auf 16384 x 163 Pixel "
            "verkleinert.");
}

}  // namespace
