// A canvas in logical units drawn onto another canvas through a scale and
// an offset: the zoom of the graphic window, the tiles of a graphic printed
// over pages, the pictures of the graphic. A logical point p lands at
// deviceOrigin + round((p - origin) * scale). Logical units are pixels of a
// reference screen: fonts keep their size in logical units whatever the
// resolution of the device, so text measures the same on screen, page and
// picture. The device canvas must outlive it.
#pragma once

#include "print/Canvas.h"

// The resolution the graphic is laid out in: a 96-dpi screen at zoom 1.
inline constexpr double kScreenUnitsPerMm = 96.0 / 25.4;

class TMappedCanvas : public ICanvas {
 public:
  struct TMapping {
    double scaleX = 1;
    double scaleY = 1;
    TCanvasPoint origin;        // logical point shown at deviceOrigin
    TCanvasPoint deviceOrigin;  // device units
  };

  TMappedCanvas(ICanvas& device, const TMapping& mapping, double logicalUnitsPerMm = kScreenUnitsPerMm);

  double UnitsPerMmX() const override { return unitsPerMm_; }
  double UnitsPerMmY() const override { return unitsPerMm_; }

  void SetFont(const TCanvasFont& font) override;
  const TCanvasFont& Font() const override { return font_; }
  int FontHeight() override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Text(int x, int y, const std::string& text) override;
  void TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) override;

  void SetPen(const TCanvasPen& pen) override;
  void SetBrush(const TCanvasBrush& brush) override { device_.SetBrush(brush); }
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
  void ClearClip() override { device_.ClearClip(); }

  // Logical to device and back.
  TCanvasPoint ToDevice(TCanvasPoint p) const;
  TCanvasRect ToDevice(const TCanvasRect& r) const;
  TCanvasPoint ToLogical(TCanvasPoint device) const;

 private:
  std::vector<TCanvasPoint> ToDevice(const std::vector<TCanvasPoint>& points) const;

  ICanvas& device_;
  TMapping m_;
  double unitsPerMm_;
  TCanvasFont font_;
};
