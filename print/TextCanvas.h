// The canvas of the text-file mode of printouts: it measures every text as
// monospaced ("Courier": each character three fifths of the font's height
// wide), so that lines break by characters, and draws nothing; the printer
// code writes the text file's lines itself. Ten units a millimetre.
#pragma once

#include <string>

#include "print/Canvas.h"

class TTextCanvas : public ICanvas {
 public:
  TTextCanvas();

  double UnitsPerMmX() const override { return 10; }
  double UnitsPerMmY() const override { return 10; }

  void SetFont(const TCanvasFont& font) override { font_ = font; }
  const TCanvasFont& Font() const override { return font_; }
  int FontHeight() override;
  // The width of one character of the current font.
  int CharWidth();
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override { return FontHeight(); }
  void Text(int x, int y, const std::string& text) override {}
  void TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) override {}

  void SetPen(const TCanvasPen& pen) override {}
  void SetBrush(const TCanvasBrush& brush) override {}
  void Line(int x1, int y1, int x2, int y2) override {}
  void Polyline(const std::vector<TCanvasPoint>& points) override {}
  void Rectangle(const TCanvasRect& r) override {}
  void RoundRect(const TCanvasRect& r, int cornerWidth, int cornerHeight) override {}
  void Ellipse(const TCanvasRect& r) override {}
  void Arc(const TCanvasRect& r, TCanvasPoint start, TCanvasPoint end) override {}
  void Polygon(const std::vector<TCanvasPoint>& points) override {}

  // A text file has no pictures.
  bool Picture(const TCanvasRect& r, const std::string& file) override { return false; }
  bool PictureSize(const std::string& file, int& width, int& height) override { return false; }

  void SetClip(const TCanvasRect& r) override {}
  void ClearClip() override {}

  // The font of the text-file mode: "Courier" at size 10.
  static TCanvasFont CourierFont();

 private:
  TCanvasFont font_;
};
