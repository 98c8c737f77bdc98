// The canvas on a QPainter (PDF, SVG, image; the printer and the screen in
// orvelin_ui): device units are the painter's device pixels, point sizes
// follow the device's resolution. The painter must be active and outlive it.
#pragma once

#include <QFont>
#include <QPainter>

#include "print/Canvas.h"

class TQtCanvas : public ICanvas {
 public:
  explicit TQtCanvas(QPainter& painter);

  double UnitsPerMmX() const override;
  double UnitsPerMmY() const override;

  void SetFont(const TCanvasFont& font) override;
  const TCanvasFont& Font() const override { return font_; }
  int FontHeight() override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Text(int x, int y, const std::string& text) override;
  void TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) override;

  void SetPen(const TCanvasPen& pen) override;
  void SetBrush(const TCanvasBrush& brush) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Polyline(const std::vector<TCanvasPoint>& points) override;
  void Rectangle(const TCanvasRect& r) override;
  void RoundRect(const TCanvasRect& r, int cornerWidth, int cornerHeight) override;
  void Ellipse(const TCanvasRect& r) override;
  void Arc(const TCanvasRect& r, TCanvasPoint start, TCanvasPoint end) override;
  void Polygon(const std::vector<TCanvasPoint>& points) override;

  bool Picture(const TCanvasRect& r, const std::string& file) override;
  bool PictureSize(const std::string& file, int& width, int& height) override;

  void SetClip(const TCanvasRect& r) override;
  void ClearClip() override;

  // The painter it draws with, for drawings made by Qt itself (the
  // statistics chart) that go onto the same page.
  QPainter& Painter() { return painter_; }

  // 0x00BBGGRR to Qt; system colours (top bit set) become their usual
  // light-theme values.
  static QColor ToQColor(TColor color);

 private:
  // The shape rectangle with the pen's line kept inside it, as the outline
  // of a shape never reaches past right and bottom.
  QRectF ShapeRect(const TCanvasRect& r) const;

  QPainter& painter_;
  TCanvasFont font_;
  QFont qfont_;
  int penWidth_ = 1;
};
