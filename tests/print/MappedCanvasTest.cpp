// The canvas through a scale and an offset: points, rectangles and clips
// land where the mapping puts them, fonts measure the same in logical units
// at every scale, pens keep their width in proportion.
#include <gtest/gtest.h>

#include "print/FixedCanvas.h"
#include "print/MappedCanvas.h"

namespace {

TMappedCanvas::TMapping Mapping(double scale, TCanvasPoint origin, TCanvasPoint deviceOrigin) {
  TMappedCanvas::TMapping m;
  m.scaleX = m.scaleY = scale;
  m.origin = origin;
  m.deviceOrigin = deviceOrigin;
  return m;
}

TEST(MappedCanvasTest, ShapesLandAtTheMappedPlace) {
  TFixedCanvas device;
  TMappedCanvas canvas(device, Mapping(2, {100, 50}, {10, 20}), device.UnitsPerMmY());
  canvas.Line(100, 50, 110, 60);
  canvas.Rectangle({90, 40, 100, 50});
  canvas.Polygon({{100, 50}, {101, 51}, {102, 50}});
  canvas.SetClip({100, 50, 200, 100});
  canvas.Text(105, 55, "Anna");
  ASSERT_EQ(device.ops.size(), 5u);
  EXPECT_EQ(device.ops[0], "line 10,20-30,40");
  EXPECT_EQ(device.ops[1], "rect -10,0-10,20");
  EXPECT_EQ(device.ops[2], "polygon 10,20 12,22 14,20");
  EXPECT_EQ(device.ops[4], "text 20,30 Anna");
  // And back: device 30,40 is logical 110,60.
  EXPECT_EQ(canvas.ToLogical({30, 40}), (TCanvasPoint{110, 60}));
  EXPECT_EQ(canvas.ToLogical({11, 21}), (TCanvasPoint{100, 50}));
}

TEST(MappedCanvasTest, FontsMeasureTheSameAtEveryScale) {
  TFixedCanvas plain;
  TCanvasFont font;
  font.sizePt = 9;
  plain.SetFont(font);
  // 9 pt on ten units a millimetre: 31.75 units high, 15 wide per character.
  ASSERT_EQ(plain.FontHeight(), 32);
  for (double scale : {0.5, 1.0, 4.0}) {
    TFixedCanvas device;
    TMappedCanvas canvas(device, Mapping(scale, {0, 0}, {0, 0}), device.UnitsPerMmY());
    canvas.SetFont(font);
    EXPECT_EQ(canvas.Font(), font) << scale;
    EXPECT_NEAR(device.Font().sizePt, 9 * scale, 1e-9) << scale;
    EXPECT_EQ(canvas.FontHeight(), 32) << scale;
    EXPECT_NEAR(canvas.TextWidth("Anna"), 4 * 15.875, 1.0) << scale;
  }
}

TEST(MappedCanvasTest, ScreenUnitsOnAFinerDeviceTakeSmallerPointSizes) {
  // A drawing laid out at 96 dpi printed on ten units a millimetre (254 dpi)
  // at one device unit per drawing unit: the font must shrink to keep its
  // height in units.
  TFixedCanvas device;
  TMappedCanvas canvas(device, Mapping(1, {0, 0}, {0, 0}));
  TCanvasFont font;
  font.sizePt = 10;
  canvas.SetFont(font);
  EXPECT_NEAR(device.Font().sizePt, 10 * 96.0 / 254.0, 1e-9);
  EXPECT_NEAR(canvas.UnitsPerMmX(), 96 / 25.4, 1e-9);
}

TEST(MappedCanvasTest, PensScaleAndFallToTheThinnestLine) {
  TFixedCanvas device;
  TMappedCanvas big(device, Mapping(3, {0, 0}, {0, 0}));
  big.SetPen({0, 2, TPenStyle::Dot});
  EXPECT_EQ(device.Pen().width, 6);
  EXPECT_EQ(device.Pen().style, TPenStyle::Dot);
  TMappedCanvas small(device, Mapping(0.2, {0, 0}, {0, 0}));
  small.SetPen({0, 1, TPenStyle::Solid});
  EXPECT_EQ(device.Pen().width, 0);
}

}  // namespace
