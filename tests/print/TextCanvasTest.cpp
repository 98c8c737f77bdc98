// The canvas of the text-file mode: lines there break by characters, so
// every character must measure one Courier cell, umlauts and bold included.
#include <gtest/gtest.h>

#include "print/TextCanvas.h"

TEST(TextCanvas, MeasuresEveryCharacterAsOneCourierCell) {
  TTextCanvas c;
  EXPECT_EQ(c.Font(), TTextCanvas::CourierFont());
  EXPECT_EQ(c.Font().name, "Courier");
  EXPECT_EQ(c.Font().sizePt, 10);
  // 10 pt are 3.53 mm; a cell is 6 pt = 2.12 mm.
  EXPECT_EQ(c.FontHeight(), 35);
  EXPECT_EQ(c.TextHeight("Hans"), 35);
  EXPECT_EQ(c.CharWidth(), 21);
  EXPECT_EQ(c.TextWidth("Müller"), 6 * 21);
  EXPECT_EQ(c.TextWidth("Muller"), c.TextWidth("Müller"));
  EXPECT_EQ(c.TextWidth("iiii"), c.TextWidth("WWWW"));
  EXPECT_EQ(c.TextWidth(""), 0);
}

TEST(TextCanvas, FollowsTheSizeButNotTheStyleOfTheFont) {
  TTextCanvas c;
  TCanvasFont f = TTextCanvas::CourierFont();
  f.bold = true;
  f.italic = true;
  c.SetFont(f);
  EXPECT_EQ(c.TextWidth("Hans"), 4 * 21);
  f.sizePt = 12;  // 7.2 pt = 2.54 mm
  c.SetFont(f);
  EXPECT_EQ(c.CharWidth(), 25);
  EXPECT_EQ(c.FontHeight(), 42);
  EXPECT_EQ(c.TextWidth("ab c"), 100);
}
