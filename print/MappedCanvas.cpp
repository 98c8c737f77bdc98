/*
 * Forwards every drawing call to a device canvas after mapping logical coordinates to device ones.
 * Text metrics go the other way: device measurements are divided by the scale, so callers measure
 * in logical units. The font is kept in font_ in its logical size and sent to the device at a
 * point size scaled for the zoom and the device's resolution. Pictures, brushes and clipping are
 * passed through with only their rectangles mapped.
 */
#include "print/MappedCanvas.h"

#include <algorithm>
#include <cmath>

namespace {
int Round(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

TMappedCanvas::TMappedCanvas(ICanvas& device, const TMapping& mapping, double logicalUnitsPerMm)
    : device_(device), m_(mapping), unitsPerMm_(logicalUnitsPerMm) {
  // A non-positive scale becomes 1, so the divisions in ToLogical and the metrics never divide by
  // zero or flip the sign.
  if (m_.scaleX <= 0) m_.scaleX = 1;
  if (m_.scaleY <= 0) m_.scaleY = 1;
  font_ = device_.Font();
}

TCanvasPoint TMappedCanvas::ToDevice(TCanvasPoint p) const {
  // Example: origin (100, 0), device origin (10, 10), scale 2: logical (105, 3) lands at (10 + 10,
  // 10 + 6) = (20, 16).
  return {m_.deviceOrigin.x + Round((p.x - m_.origin.x) * m_.scaleX),
          m_.deviceOrigin.y + Round((p.y - m_.origin.y) * m_.scaleY)};
}

TCanvasRect TMappedCanvas::ToDevice(const TCanvasRect& r) const {
  const TCanvasPoint a = ToDevice(TCanvasPoint{r.left, r.top});
  const TCanvasPoint b = ToDevice(TCanvasPoint{r.right, r.bottom});
  return {a.x, a.y, b.x, b.y};
}

TCanvasPoint TMappedCanvas::ToLogical(TCanvasPoint d) const {
  // Floor rather than round, so all device points inside one logical unit give the same logical
  // point: device (21, 16) gives 100 + floor(11 / 2) = 105 and floor(6 / 2) = 3.
  return {m_.origin.x + static_cast<int>(std::floor((d.x - m_.deviceOrigin.x) / m_.scaleX)),
          m_.origin.y + static_cast<int>(std::floor((d.y - m_.deviceOrigin.y) / m_.scaleY))};
}

std::vector<TCanvasPoint> TMappedCanvas::ToDevice(const std::vector<TCanvasPoint>& points) const {
  std::vector<TCanvasPoint> out;
  out.reserve(points.size());
  for (const TCanvasPoint& p : points) out.push_back(ToDevice(p));
  return out;
}

void TMappedCanvas::SetFont(const TCanvasFont& font) {
  font_ = font;
  // The point size the device needs for the font's logical height times the scale.
  TCanvasFont scaled = font;
  // Example: 10 pt, scaleY 2, 96 dpi logical units (about 3.78 per mm), a 300 dpi device (about
  // 11.81 per mm): 10 * 2 * 3.78 / 11.81 gives about 6.4 pt.
  scaled.sizePt = font.sizePt * m_.scaleY * unitsPerMm_ / device_.UnitsPerMmY();
  device_.SetFont(scaled);
}

int TMappedCanvas::FontHeight() { return Round(device_.FontHeight() / m_.scaleY); }
int TMappedCanvas::TextWidth(const std::string& text) { return Round(device_.TextWidth(text) / m_.scaleX); }
int TMappedCanvas::TextHeight(const std::string& text) { return Round(device_.TextHeight(text) / m_.scaleY); }

void TMappedCanvas::Text(int x, int y, const std::string& text) {
  const TCanvasPoint p = ToDevice(TCanvasPoint{x, y});
  device_.Text(p.x, p.y, text);
}

void TMappedCanvas::TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) {
  const TCanvasPoint p = ToDevice(TCanvasPoint{x, y});
  device_.TextClipped(ToDevice(clip), p.x, p.y, text);
}

void TMappedCanvas::SetPen(const TCanvasPen& pen) {
  TCanvasPen scaled = pen;
  // Below one device unit the device draws its thinnest line (width 0).
  scaled.width = pen.width <= 0 ? 0 : Round(pen.width * std::min(m_.scaleX, m_.scaleY));
  device_.SetPen(scaled);
}

void TMappedCanvas::Line(int x1, int y1, int x2, int y2) {
  const TCanvasPoint a = ToDevice(TCanvasPoint{x1, y1});
  const TCanvasPoint b = ToDevice(TCanvasPoint{x2, y2});
  device_.Line(a.x, a.y, b.x, b.y);
}

void TMappedCanvas::Polyline(const std::vector<TCanvasPoint>& points) { device_.Polyline(ToDevice(points)); }
void TMappedCanvas::Rectangle(const TCanvasRect& r) { device_.Rectangle(ToDevice(r)); }

void TMappedCanvas::RoundRect(const TCanvasRect& r, int cornerWidth, int cornerHeight) {
  // Corner sizes are extents, so they are scaled but not offset.
  device_.RoundRect(ToDevice(r), Round(cornerWidth * m_.scaleX), Round(cornerHeight * m_.scaleY));
}

void TMappedCanvas::Ellipse(const TCanvasRect& r) { device_.Ellipse(ToDevice(r)); }

void TMappedCanvas::Arc(const TCanvasRect& r, TCanvasPoint start, TCanvasPoint end) {
  device_.Arc(ToDevice(r), ToDevice(start), ToDevice(end));
}

void TMappedCanvas::Polygon(const std::vector<TCanvasPoint>& points) { device_.Polygon(ToDevice(points)); }

bool TMappedCanvas::Picture(const TCanvasRect& r, const std::string& file) {
  return device_.Picture(ToDevice(r), file);
}

bool TMappedCanvas::PictureSize(const std::string& file, int& width, int& height) {
  // The picture size comes back as the device reports it, not mapped to logical units.
  return device_.PictureSize(file, width, height);
}

void TMappedCanvas::SetClip(const TCanvasRect& r) { device_.SetClip(ToDevice(r)); }
