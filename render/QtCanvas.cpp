#include "render/QtCanvas.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QRect ToQRect(const TCanvasRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

QPolygon ToQPolygon(const std::vector<TCanvasPoint>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TCanvasPoint& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

Qt::PenStyle ToQtStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::Solid: return Qt::SolidLine;
    case TPenStyle::Dash: return Qt::DashLine;
    case TPenStyle::Dot: return Qt::DotLine;
    case TPenStyle::DashDot: return Qt::DashDotLine;
    case TPenStyle::DashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::None: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

// Stored media names do not always carry the right extension.
void PrepareReader(QImageReader& reader) { reader.setDecideFormatFromContent(true); }

// The angle in degrees (counter-clockwise, 0 at three o'clock) at which the
// ray from the centre towards p meets the ellipse, as Qt's arcs measure it:
// on the stretched circle, not along the ray itself.
double EllipseAngle(const QRectF& e, TCanvasPoint p) {
  const double dx = p.x - e.center().x();
  const double dy = e.center().y() - p.y;  // y grows downwards on the device
  return std::atan2(dy * e.width(), dx * e.height()) * 180 / std::numbers::pi;
}

}  // namespace

TQtCanvas::TQtCanvas(QPainter& painter) : painter_(painter) {
  SetFont(font_);
  SetPen(TCanvasPen());
  SetBrush(TCanvasBrush());
}

double TQtCanvas::UnitsPerMmX() const { return painter_.device()->logicalDpiX() / 25.4; }
double TQtCanvas::UnitsPerMmY() const { return painter_.device()->logicalDpiY() / 25.4; }

QColor TQtCanvas::ToQColor(TColor color) {
  if (color & 0x80000000u) {
    switch (color & 0xFF) {
      case 5: return QColor(255, 255, 255);   // window background
      case 15: return QColor(240, 240, 240);  // button face
      default: return QColor(0, 0, 0);        // the text colours
    }
  }
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void TQtCanvas::SetFont(const TCanvasFont& font) {
  font_ = font;
  qfont_ = QFont(Q(font.name));
  // Pixel size from the device's resolution: 10 pt are 10 pt on a 300-dpi
  // PDF as on a 96-dpi image, whatever resolution the font engine assumes.
  qfont_.setPixelSize(std::max(1, FontHeight()));
  qfont_.setBold(font.bold);
  qfont_.setItalic(font.italic);
  qfont_.setUnderline(font.underline);
  // Measure with the outlines as they are drawn, not hinted to screen pixels.
  qfont_.setHintingPreference(QFont::PreferNoHinting);
  painter_.setFont(qfont_);
}

int TQtCanvas::FontHeight() {
  return static_cast<int>(std::lround(font_.sizePt * painter_.device()->logicalDpiY() / 72.0));
}

int TQtCanvas::TextWidth(const std::string& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(qfont_, painter_.device()).horizontalAdvance(Q(text))));
}

int TQtCanvas::TextHeight(const std::string& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(qfont_, painter_.device()).height()));
}

void TQtCanvas::Text(int x, int y, const std::string& text) {
  const QFontMetricsF metrics(qfont_, painter_.device());
  painter_.save();
  painter_.setPen(ToQColor(font_.color));
  painter_.drawText(QPointF(x, y + metrics.ascent()), Q(text));
  painter_.restore();
}

void TQtCanvas::TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) {
  painter_.save();
  painter_.setClipRect(ToQRect(clip), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  Text(x, y, text);
  painter_.restore();
}

void TQtCanvas::SetPen(const TCanvasPen& pen) {
  QPen qpen(ToQColor(pen.color));
  qpen.setStyle(ToQtStyle(pen.style));
  // Width 0 is Qt's cosmetic hairline: one device pixel on every device.
  qpen.setWidth(std::max(0, pen.width));
  qpen.setCapStyle(Qt::FlatCap);
  qpen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(qpen);
  penWidth_ = pen.style == TPenStyle::None ? 0 : std::max(1, pen.width);
}

void TQtCanvas::SetBrush(const TCanvasBrush& brush) {
  painter_.setBrush(brush.empty ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
}

void TQtCanvas::Line(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

void TQtCanvas::Polyline(const std::vector<TCanvasPoint>& points) { painter_.drawPolyline(ToQPolygon(points)); }

QRectF TQtCanvas::ShapeRect(const TCanvasRect& r) const {
  const double half = penWidth_ / 2.0;
  return QRectF(r.left + half, r.top + half, r.Width() - penWidth_, r.Height() - penWidth_);
}

void TQtCanvas::Rectangle(const TCanvasRect& r) { painter_.drawRect(ShapeRect(r)); }

void TQtCanvas::RoundRect(const TCanvasRect& r, int cornerWidth, int cornerHeight) {
  painter_.drawRoundedRect(ShapeRect(r), cornerWidth / 2.0, cornerHeight / 2.0, Qt::AbsoluteSize);
}

void TQtCanvas::Ellipse(const TCanvasRect& r) { painter_.drawEllipse(ShapeRect(r)); }

void TQtCanvas::Arc(const TCanvasRect& r, TCanvasPoint start, TCanvasPoint end) {
  const QRectF e = ShapeRect(r);
  const double from = EllipseAngle(e, start);
  double span = EllipseAngle(e, end) - from;
  // Counter-clockwise from start to end; equal rays give the whole ellipse.
  while (span <= 0) span += 360;
  QPainterPath path;
  path.arcMoveTo(e, from);
  path.arcTo(e, from, span);
  painter_.save();
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
  painter_.restore();
}

void TQtCanvas::Polygon(const std::vector<TCanvasPoint>& points) { painter_.drawPolygon(ToQPolygon(points)); }

bool TQtCanvas::Picture(const TCanvasRect& r, const std::string& file) {
  if (file.empty()) return false;
  QImageReader reader(Q(file));
  PrepareReader(reader);
  // A large photo is decoded straight to the size it gets on the page.
  const QSize full = reader.size();
  const QSize target(std::abs(r.Width()), std::abs(r.Height()));
  if (full.isValid() && target.width() > 0 && target.height() > 0 && full.width() > target.width() &&
      full.height() > target.height())
    reader.setScaledSize(target);
  const QImage image = reader.read();
  if (image.isNull()) return false;
  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  painter_.drawImage(QRectF(ToQRect(r)), image);
  painter_.restore();
  return true;
}

bool TQtCanvas::PictureSize(const std::string& file, int& width, int& height) {
  if (file.empty()) return false;
  QImageReader reader(Q(file));
  PrepareReader(reader);
  QSize size = reader.size();  // from the header, where the format tells it
  if (!size.isValid()) {
    const QImage image = reader.read();
    if (image.isNull()) return false;
    size = image.size();
  }
  width = size.width();
  height = size.height();
  return true;
}

void TQtCanvas::SetClip(const TCanvasRect& r) { painter_.setClipRect(ToQRect(r)); }

void TQtCanvas::ClearClip() { painter_.setClipping(false); }
