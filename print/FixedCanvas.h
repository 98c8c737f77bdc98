// A canvas with fixed metrics for layout tests: ten units a millimetre,
// every character (code point) of a text as wide as half the font's height
// unless charWidth is set, text as high as the font. It draws nothing and
// records every call as a line ("text 10,20 Hans", "line 0,0-5,5"), so a
// test reads what was drawn where.
#pragma once

#include <string>
#include <vector>

#include "print/Canvas.h"

class TFixedCanvas : public ICanvas {
 public:
  double UnitsPerMmX() const override { return 10; }
  double UnitsPerMmY() const override { return 10; }

  void SetFont(const TCanvasFont& font) override;
  const TCanvasFont& Font() const override { return font_; }
  // The point size in device units: 10 pt are 35 units.
  int FontHeight() override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override { return FontHeight(); }
  void Text(int x, int y, const std::string& text) override;
  void TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) override;

  void SetPen(const TCanvasPen& pen) override { pen_ = pen; }
  void SetBrush(const TCanvasBrush& brush) override { brush_ = brush; }
  void Line(int x1, int y1, int x2, int y2) override;
  void Polyline(const std::vector<TCanvasPoint>& points) override;
  void Rectangle(const TCanvasRect& r) override;
  void RoundRect(const TCanvasRect& r, int cornerWidth, int cornerHeight) override;
  void Ellipse(const TCanvasRect& r) override;
  void Arc(const TCanvasRect& r, TCanvasPoint start, TCanvasPoint end) override;
  void Polygon(const std::vector<TCanvasPoint>& points) override;

  // Pictures are "read" when the file name is in `pictures` (any size).
  bool Picture(const TCanvasRect& r, const std::string& file) override;
  bool PictureSize(const std::string& file, int& width, int& height) override;

  void SetClip(const TCanvasRect& r) override;
  void ClearClip() override;

  const TCanvasPen& Pen() const { return pen_; }
  const TCanvasBrush& Brush() const { return brush_; }

  // 0: half the font height.
  int charWidth = 0;
  // Readable pictures: file name and size.
  struct TPictureEntry {
    std::string file;
    int width = 0;
    int height = 0;
  };
  std::vector<TPictureEntry> pictures;
  // Every call in order.
  std::vector<std::string> ops;

 private:
  TCanvasFont font_;
  TCanvasPen pen_;
  TCanvasBrush brush_;
};
