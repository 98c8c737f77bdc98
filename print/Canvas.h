// The drawing surface every printout and the ancestor graphic draw on:
// fonts, text measuring, text, lines, shapes, pictures and clipping, in
// device units (whole numbers, y growing downwards) with a millimetre
// mapping. Implementations: the Qt painter adapter (screen, printer, PDF,
// SVG, image), the plain-text adapter of the text-file mode, and a canvas
// with fixed metrics for layout tests. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colours as 0x00BBGGRR.
using TColor = std::uint32_t;

struct TCanvasFont {
  std::string name = "Arial";
  double sizePt = 10;  // points (1/72 inch)
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TColor color = 0;

  bool operator==(const TCanvasFont&) const = default;
};

enum class TPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

struct TCanvasPen {
  TColor color = 0;
  int width = 1;  // device units; 0 draws the thinnest line the device has
  TPenStyle style = TPenStyle::Solid;

  bool operator==(const TCanvasPen&) const = default;
};

struct TCanvasBrush {
  TColor color = 0xFFFFFF;
  bool empty = true;  // shapes are outlined only

  bool operator==(const TCanvasBrush&) const = default;
};

struct TCanvasPoint {
  int x = 0;
  int y = 0;

  bool operator==(const TCanvasPoint&) const = default;
};

// left and top inside, right and bottom outside.
struct TCanvasRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const TCanvasRect&) const = default;
};

class ICanvas {
 public:
  virtual ~ICanvas();

  // Device units per millimetre, across and down (a printer's may differ).
  virtual double UnitsPerMmX() const = 0;
  virtual double UnitsPerMmY() const = 0;

  // --- text ----------------------------------------------------------------
  virtual void SetFont(const TCanvasFont& font) = 0;
  virtual const TCanvasFont& Font() const = 0;
  // The height of the current font in device units (its em height).
  virtual int FontHeight() = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  // Draws text with its top left corner at (x, y), in the font's colour
  // on a transparent background.
  virtual void Text(int x, int y, const std::string& text) = 0;
  // The same, drawn only inside clip.
  virtual void TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) = 0;

  // --- lines and shapes ------------------------------------------------------
  virtual void SetPen(const TCanvasPen& pen) = 0;
  virtual void SetBrush(const TCanvasBrush& brush) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Polyline(const std::vector<TCanvasPoint>& points) = 0;
  // Shapes are filled with the brush and outlined with the pen.
  virtual void Rectangle(const TCanvasRect& r) = 0;
  virtual void RoundRect(const TCanvasRect& r, int cornerWidth, int cornerHeight) = 0;
  virtual void Ellipse(const TCanvasRect& r) = 0;
  // The arc of the ellipse in r, counter-clockwise from the ray towards
  // start to the ray towards end (both seen from the centre).
  virtual void Arc(const TCanvasRect& r, TCanvasPoint start, TCanvasPoint end) = 0;
  virtual void Polygon(const std::vector<TCanvasPoint>& points) = 0;

  // --- pictures ----------------------------------------------------------------
  // The picture file stretched into r; false (nothing drawn) when it cannot
  // be read.
  virtual bool Picture(const TCanvasRect& r, const std::string& file) = 0;
  // The picture's size in pixels; false when it cannot be read.
  virtual bool PictureSize(const std::string& file, int& width, int& height) = 0;

  // --- clipping --------------------------------------------------------------
  // Everything drawn after it stays inside r, until ClearClip.
  virtual void SetClip(const TCanvasRect& r) = 0;
  virtual void ClearClip() = 0;

  // Millimetres into device units, rounded.
  int MmToX(double mm) const;
  int MmToY(double mm) const;
};
