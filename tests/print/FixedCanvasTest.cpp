// The fixed-metric canvas that layout tests measure with: its sizes must be
// those its header promises, or every layout test measures wrongly.
#include <gtest/gtest.h>

#include "print/FixedCanvas.h"

TEST(FixedCanvas, MeasuresByPointSizeAndCharacters) {
  TFixedCanvas c;
  TCanvasFont f;
  f.sizePt = 10;
  c.SetFont(f);
  EXPECT_EQ(c.FontHeight(), 35);  // 10 pt = 3.53 mm
  // Umlauts count once: six characters of 17 units.
  EXPECT_EQ(c.TextWidth("Müller"), 102);
  f.sizePt = 20;
  c.SetFont(f);
  EXPECT_EQ(c.FontHeight(), 71);
  c.charWidth = 4;
  EXPECT_EQ(c.TextWidth("ab c"), 16);
  EXPECT_EQ(c.MmToX(2.54), 25);
}

TEST(FixedCanvas, RecordsWhatIsDrawnWhere) {
  TFixedCanvas c;
  TCanvasFont bold;
  bold.bold = true;
  c.SetFont(bold);
  c.Text(10, 20, "Hans");
  c.TextClipped({0, 0, 50, 40}, 5, 6, "Eva");
  c.Line(0, 0, 5, 5);
  c.Rectangle({1, 2, 3, 4});
  c.pictures.push_back({"a.png", 30, 20});
  int w = 0, h = 0;
  EXPECT_TRUE(c.PictureSize("a.png", w, h));
  EXPECT_EQ(w, 30);
  EXPECT_TRUE(c.Picture({0, 0, 60, 40}, "a.png"));
  EXPECT_FALSE(c.Picture({0, 0, 60, 40}, "fehlt.png"));
  const std::vector<std::string> expected = {"text 10,20 bold Hans", "text 5,6 bold Eva clip 0,0-50,40", "line 0,0-5,5",
                                             "rect 1,2-3,4", "picture 0,0-60,40 a.png"};
  EXPECT_EQ(c.ops, expected);
}
