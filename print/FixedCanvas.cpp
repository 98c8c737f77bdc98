/*
 * Implements the test canvas. Every drawing call appends one line to ops, and texts also record
 * whether they are bold. Metrics come from the font size alone. Pictures count as readable only
 * when they are listed in pictures.
 */
#include "print/FixedCanvas.h"

#include <cmath>

#include "core/Utf8.h"

namespace {

std::string P(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string R(const TCanvasRect& r) { return P(r.left, r.top) + "-" + P(r.right, r.bottom); }
std::string Points(const std::vector<TCanvasPoint>& points) {
  std::string out;
  // Points are joined by single spaces, for example "0,0 5,5 10,0".
  for (const TCanvasPoint& p : points) out += (out.empty() ? "" : " ") + P(p.x, p.y);
  return out;
}

}  // namespace

void TFixedCanvas::SetFont(const TCanvasFont& font) { font_ = font; }

// The point size is converted to millimetres and then to units: 10 pt gives 10 × 25.4 / 72 × 10 =
// 35.28, which rounds to 35.
int TFixedCanvas::FontHeight() { return static_cast<int>(std::lround(font_.sizePt * 25.4 / 72 * UnitsPerMmY())); }

int TFixedCanvas::TextWidth(const std::string& text) {
  // Width is counted per code point, not per byte. At 10 pt with charWidth 0, each character is 17
  // units wide, so "Hans" is 68.
  const int w = charWidth > 0 ? charWidth : FontHeight() / 2;
  return static_cast<int>(utf8::Length(text)) * w;
}

void TFixedCanvas::Text(int x, int y, const std::string& text) {
  ops.push_back("text " + P(x, y) + (font_.bold ? " bold " : " ") + text);
}

void TFixedCanvas::TextClipped(const TCanvasRect& clip, int x, int y, const std::string& text) {
  ops.push_back("text " + P(x, y) + (font_.bold ? " bold " : " ") + text + " clip " + R(clip));
}

void TFixedCanvas::Line(int x1, int y1, int x2, int y2) { ops.push_back("line " + P(x1, y1) + "-" + P(x2, y2)); }
void TFixedCanvas::Polyline(const std::vector<TCanvasPoint>& points) { ops.push_back("polyline " + Points(points)); }
void TFixedCanvas::Rectangle(const TCanvasRect& r) { ops.push_back("rect " + R(r)); }
void TFixedCanvas::RoundRect(const TCanvasRect& r, int cornerWidth, int cornerHeight) {
  ops.push_back("roundrect " + R(r) + " " + P(cornerWidth, cornerHeight));
}
void TFixedCanvas::Ellipse(const TCanvasRect& r) { ops.push_back("ellipse " + R(r)); }
void TFixedCanvas::Arc(const TCanvasRect& r, TCanvasPoint start, TCanvasPoint end) {
  ops.push_back("arc " + R(r) + " " + P(start.x, start.y) + " " + P(end.x, end.y));
}
void TFixedCanvas::Polygon(const std::vector<TCanvasPoint>& points) { ops.push_back("polygon " + Points(points)); }

bool TFixedCanvas::Picture(const TCanvasRect& r, const std::string& file) {
  int w = 0, h = 0;
  // An unknown file records nothing and returns false, just as an unreadable file would.
  if (!PictureSize(file, w, h)) return false;
  ops.push_back("picture " + R(r) + " " + file);
  return true;
}

bool TFixedCanvas::PictureSize(const std::string& file, int& width, int& height) {
  for (const TPictureEntry& p : pictures)
    if (p.file == file) {
      width = p.width;
      height = p.height;
      return true;
    }
  return false;
}

void TFixedCanvas::SetClip(const TCanvasRect& r) { ops.push_back("clip " + R(r)); }
void TFixedCanvas::ClearClip() { ops.push_back("noclip"); }
