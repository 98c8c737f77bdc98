#include "graphic/GraphPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Sex.h"
#include "graphic/GraphicDoc.h"

namespace {

TCanvasRect Bounds(const TGraphicElement& e) { return e.GetBounds(); }

TCanvasRect Grown(TCanvasRect r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

TCanvasRect Around(std::initializer_list<TCanvasPoint> points, int margin) {
  TCanvasRect r{points.begin()->x, points.begin()->y, points.begin()->x, points.begin()->y};
  for (const TCanvasPoint& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return Grown(r, margin + 1);
}

int CentreX(const TCanvasRect& r) { return (r.left + r.right) / 2; }
int CentreY(const TCanvasRect& r) { return (r.top + r.bottom) / 2; }

// The area of the box's cluster (main box and partners), or the box alone.
TCanvasRect ClusterArea(const TGraphicElement& box) {
  TCanvasRect r = Bounds(box);
  if (const TGraphicCluster* c = box.Cluster) {
    std::vector<const TGraphicElement*> members(c->Partners.begin(), c->Partners.end());
    if (c->MainBox) members.push_back(c->MainBox);
    for (const TGraphicElement* m : members) {
      const TCanvasRect b = Bounds(*m);
      r = {std::min(r.left, b.left), std::min(r.top, b.top), std::max(r.right, b.right), std::max(r.bottom, b.bottom)};
    }
  }
  return r;
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

bool RectsMeet(const TCanvasRect& a, const TCanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TGraphPainter::TGraphPainter(TGraphicDoc& doc, ICanvas& canvas, double deviceScale)
    : doc_(doc), canvas_(canvas), deviceScale_(deviceScale) {
  if (Config) SetSpecialFont(Config->SpecialFont, Config->BirthSign(), Config->DeathSign());
}

void TGraphPainter::SetSpecialFont(bool on, const std::string& birthSign, const std::string& deathSign) {
  specialFont_ = on;
  birthSign_ = birthSign;
  deathSign_ = deathSign;
}

void TGraphPainter::Draw(const TCanvasRect& clip) {
  if (Owns({0, 0, 0, 0})) DrawBackground(clip);
  for (int i = 0; i < doc_.BoxCount(); ++i)
    if (Owns(Bounds(doc_.Box(i)))) DrawBox(doc_.Box(i), clip);
  canvas_.SetPen({kBlack, 2, TPenStyle::Solid});
  for (int i = 0; i < doc_.ClusterCount(); ++i) {
    const TGraphicCluster& c = doc_.Cluster(i);
    if (!c.MainBox || Owns(Bounds(*c.MainBox))) DrawPartnerConnector(c, clip);
  }
  canvas_.SetPen({kBlack, 1, TPenStyle::Solid});
  canvas_.SetBrush({kBlack, false});
  for (int i = 0; i < doc_.EdgeCount(); ++i) {
    const TEdge& e = doc_.Edge(i);
    if (!e.Child || Owns(Bounds(*e.Child))) DrawEdge(e, clip);
  }
  canvas_.SetBrush({static_cast<TColor>(doc_.Options.DefaultBrushColor), false});
  for (int i = 0; i < doc_.UserObjectCount(); ++i)
    if (Owns(doc_.UserObject(i).GetBounds())) doc_.UserObject(i).Paint(canvas_, clip);
  fontSet_ = false;
}

void TGraphPainter::DrawOnlyWhatStartsIn(const TCanvasRect& owned) {
  partly_ = true;
  owned_ = owned;
}

bool TGraphPainter::Owns(const TCanvasRect& r) const {
  return !partly_ || (r.left >= owned_.left && r.left < owned_.right && r.top >= owned_.top && r.top < owned_.bottom);
}

// --- background ------------------------------------------------------------------------

void TGraphPainter::DrawBackground(const TCanvasRect& clip) {
  if (!doc_.Background.Loaded || doc_.BackgroundFile.empty()) return;
  const int w = doc_.Extent.Width, h = doc_.Extent.Height;
  const int pw = doc_.Background.Width, ph = doc_.Background.Height;
  bool drawn = true;
  if (doc_.BackgroundTile && pw > 0 && ph > 0) {
    // Only the rows and columns of copies near the clip are looked at: a
    // small picture on a large area has millions of copies.
    const long long firstY = std::max(0LL, (static_cast<long long>(clip.top) / ph - 1) * ph);
    const long long firstX = std::max(0LL, (static_cast<long long>(clip.left) / pw - 1) * pw);
    const long long endY = std::min<long long>(h, static_cast<long long>(clip.bottom) + 1);
    const long long endX = std::min<long long>(w, static_cast<long long>(clip.right) + 1);
    for (long long y = firstY; y < endY && drawn; y += ph)
      for (long long x = firstX; x < endX && drawn; x += pw) {
        const TCanvasRect r{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + pw), static_cast<int>(y + ph)};
        if (RectsMeet(r, clip)) drawn = canvas_.Picture(r, doc_.BackgroundFile);
      }
  } else if (doc_.BackgroundKeepProportions && pw > 0 && ph > 0) {
    // The largest rectangle of the picture's proportions inside the extent, centred.
    int fw = w, fh = static_cast<int>(static_cast<long long>(w) * ph / pw);
    if (fh > h) {
      fh = h;
      fw = static_cast<int>(static_cast<long long>(h) * pw / ph);
    }
    const int x = (w - fw) / 2, y = (h - fh) / 2;
    drawn = canvas_.Picture({x, y, x + fw, y + fh}, doc_.BackgroundFile);
  } else {
    drawn = canvas_.Picture({0, 0, w, h}, doc_.BackgroundFile);
  }
  if (!drawn) doc_.Background = TLoadedPicture{};
}

// --- person boxes ----------------------------------------------------------------------

TColor TGraphPainter::FillColor(const TGraphicElement& box) const {
  if (box.IsCopy && doc_.Options.SchwundDrawTransparent) return static_cast<TColor>(doc_.Options.backgroundColor);
  switch (box.Sex) {
    case sexMale: return static_cast<TColor>(doc_.Settings.ColorMale);
    case sexFemale: return static_cast<TColor>(doc_.Settings.ColorFemale);
    default: return static_cast<TColor>(doc_.Settings.ColorUnknown);
  }
}

void TGraphPainter::DrawBox(TGraphicElement& box, const TCanvasRect& clip) {
  const TGraphMetrics& m = doc_.Metrics;
  const TCanvasRect r = Bounds(box);
  if (!RectsMeet(Grown(r, m.PadX), clip)) return;
  canvas_.SetBrush({static_cast<TColor>(doc_.Options.DefaultBrushColor), false});
  canvas_.SetPen({kBlack, 1, TPenStyle::Solid});
  const int border = doc_.Settings.BorderStyle;
  const int orientation = doc_.Settings.Orientation;

  if (border == gbShadow) {
    const int p = m.PadX;
    int dx = p, dy = p;
    if (orientation == goBottomUp) dy = -p;
    if (orientation == goRightLeft) dx = dy = -p;
    canvas_.SetPen({kShadowGrey, 1, TPenStyle::Solid});
    canvas_.SetBrush({kShadowGrey, false});
    canvas_.Rectangle({r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
  }

  const TColor fill = FillColor(box);
  canvas_.SetPen({fill, 1, TPenStyle::Solid});
  canvas_.SetBrush({fill, false});
  canvas_.Rectangle(r);

  if (border == gbLine || border == gb3D || border == gbShadow) {
    const bool dotted = box.IsCopy && doc_.Options.SchwundMarkierung;
    const TPenStyle style = dotted ? TPenStyle::Dot : TPenStyle::Solid;
    const int right = r.right - 1, bottom = r.bottom - 1;
    canvas_.SetPen({kBlack, 1, style});
    canvas_.Polyline({{right, r.top}, {right, bottom}, {r.left, bottom}});
    canvas_.SetPen({border == gb3D ? kLightEdgeGrey : kBlack, 1, style});
    canvas_.Polyline({{r.left, bottom}, {r.left, r.top}, {right, r.top}});
  }

  if (box.IsCopy && doc_.Options.SchwundPfeil) DrawCopyArrow(box);
  canvas_.SetPen({kBlack, 1, TPenStyle::Solid});

  const TCanvasRect inner{r.left + m.PadX, r.top + m.PadY, r.right - m.PadX, r.bottom - m.PadY};
  const int top = inner.top;
  const bool marriage = !box.IsMainBox();
  if (orientation == goBottomUp) {
    int y = top;
    DrawLines(box, 2, kBoxLines, y);
    const int photoY = top + m.PadY + box.PersonBlockHeight;
    DrawPhoto(box, inner, photoY);
    int my = photoY + box.PhotoHeight;
    if (marriage) DrawLines(box, 0, 2, my);
  } else {
    int y = top;
    if (marriage) DrawLines(box, 0, 2, y);
    const int personY = top + box.MarriageBlockHeight;
    y = personY;
    DrawLines(box, 2, kBoxLines, y);
    DrawPhoto(box, inner, personY + m.PadY + box.PersonBlockHeight);
  }
}

void TGraphPainter::UseFont(const TCanvasFont& font) {
  if (fontSet_ && font == font_) return;
  canvas_.SetFont(font);
  font_ = font;
  fontSet_ = true;
}

void TGraphPainter::DrawLines(TGraphicElement& box, int from, int to, int& y) {
  const TCanvasRect r = Bounds(box);
  const int cx = CentreX(r);
  for (int i = from; i < to; ++i) {
    const std::string& line = box.Lines[static_cast<std::size_t>(i)];
    if (line.empty()) continue;
    if (doc_.LineHeight(i) * deviceScale_ < kLegibleHeight) {
      y += doc_.LineHeight(i);
      continue;
    }
    TCanvasFont font = doc_.LineFont(i);
    const bool sign = (!birthSign_.empty() && line.rfind(birthSign_, 0) == 0) ||
                      (!deathSign_.empty() && line.rfind(deathSign_, 0) == 0);
    // Marriage lines begin with their own signs; every sign takes the symbol font.
    if (specialFont_ && (sign || i < 2)) font.name = kSymbolFontName;
    UseFont(font);
    canvas_.Text(cx - canvas_.TextWidth(line) / 2, y, line);
    y += doc_.LineHeight(i);
  }
}

void TGraphPainter::DrawPhoto(TGraphicElement& box, const TCanvasRect& inner, int y) {
  if (!doc_.Options.Foto || box.PhotoFile.empty() || box.PhotoWidth <= 0 || box.PhotoHeight <= 0) return;
  const int x = inner.left + (inner.Width() - box.PhotoWidth) / 2;
  const TCanvasRect p{x, y, x + box.PhotoWidth, y + box.PhotoHeight};
  if (!canvas_.Picture(p, box.PhotoFile)) {
    Host().ShowStatus("Bild \"" + box.PhotoFile + "\" kann nicht geladen werden.");
    box.PhotoFile.clear();
    box.Photo = TLoadedPicture{};
    return;
  }
  const int right = p.right - 1, bottom = p.bottom - 1;
  canvas_.SetPen({kLightEdgeGrey, 1, TPenStyle::Solid});
  canvas_.Polyline({{right, p.top}, {right, bottom}, {p.left, bottom}});
  canvas_.SetPen({kBlack, 1, TPenStyle::Solid});
  canvas_.Polyline({{p.left, bottom}, {p.left, p.top}, {right, p.top}});
  canvas_.SetPen({static_cast<TColor>(doc_.Options.DefaultPenColor), 1, TPenStyle::Solid});
}

void TGraphPainter::DrawCopyArrow(const TGraphicElement& box) {
  const TCanvasRect r = Bounds(box);
  const TCanvasPoint c{r.left + 9, r.bottom - 9};
  canvas_.SetPen({kCopyMarkGrey, 1, TPenStyle::Solid});
  canvas_.SetBrush({kCopyMarkGrey, false});
  canvas_.Ellipse({c.x - 8, c.y - 8, c.x + 8, c.y + 8});
  // Found by identifier: the copied box may have been deleted since, and
  // then there is nothing to point at.
  const TGraphicElement* copied = box.CopiedBox();
  if (!copied) return;
  const TCanvasRect target = Bounds(*copied);
  const int dx = CentreX(target) - r.left;
  const int dy = CentreY(target) - r.bottom;
  double a;
  if (dx == 0) {
    a = dy < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
  } else {
    a = std::atan(static_cast<double>(dy) / dx);
    if (dx < 0) a += std::numbers::pi;
  }
  const auto at = [&](double angle) {
    return TCanvasPoint{c.x + static_cast<int>(std::lround(7 * std::cos(angle))),
                        c.y + static_cast<int>(std::lround(7 * std::sin(angle)))};
  };
  canvas_.SetPen({kBlack, 1, TPenStyle::Solid});
  canvas_.SetBrush({kBlack, false});
  const double third = 2 * std::numbers::pi / 3;
  canvas_.Polygon({c, at(a + third), at(a), at(a - third)});
}

// --- connectors and edges -------------------------------------------------------------

void TGraphPainter::RoundedPath(const std::vector<TCanvasPoint>& points, int radius) {
  if (radius <= 0 || points.size() < 3) {
    canvas_.Polyline(points);
    return;
  }
  std::vector<TCanvasPoint> path{points.front()};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const TCanvasPoint k = points[i], a = points[i - 1], b = points[i + 1];
    // Unit directions of the square corner's two legs.
    const int ux = Sign(k.x - a.x), uy = Sign(k.y - a.y);
    const int vx = Sign(b.x - k.x), vy = Sign(b.y - k.y);
    const int inLen = std::abs(k.x - a.x) + std::abs(k.y - a.y);
    const int outLen = std::abs(b.x - k.x) + std::abs(b.y - k.y);
    const int rr = std::min({radius, inLen, outLen});
    if (rr <= 0 || (ux == vx && uy == vy)) {
      path.push_back(k);
      continue;
    }
    // A quarter circle from k - r*u to k + r*v around the centre k - r*u + r*v.
    const double cx = k.x - rr * ux + rr * vx, cy = k.y - rr * uy + rr * vy;
    constexpr int kSteps = 6;
    for (int s = 0; s <= kSteps; ++s) {
      const double t = std::numbers::pi / 2 * s / kSteps;
      path.push_back({static_cast<int>(std::lround(cx - std::cos(t) * rr * vx + std::sin(t) * rr * ux)),
                      static_cast<int>(std::lround(cy - std::cos(t) * rr * vy + std::sin(t) * rr * uy))});
    }
  }
  path.push_back(points.back());
  canvas_.Polyline(path);
}

void TGraphPainter::DrawPartnerConnector(const TGraphicCluster& cluster, const TCanvasRect& clip) {
  if (!cluster.MainBox || cluster.Partners.size() < 2) return;
  const int g = doc_.Metrics.GenerationDistance;
  const int d = g / 4;
  const int style = doc_.Options.LineAussehen;
  const bool rounded = style == glRounded || style == glRoundedArrow || style == glNoLines;
  const TCanvasRect mb = Bounds(*cluster.MainBox);
  const int orientation = doc_.Settings.Orientation;
  for (std::size_t i = 1; i < cluster.Partners.size(); ++i) {
    const TCanvasRect pb = Bounds(*cluster.Partners[i]);
    TCanvasPoint s, k, e;
    int radius;
    switch (orientation) {
      case goBottomUp:
        s = {mb.right, mb.top + d}, k = {CentreX(pb), mb.top + d}, e = {CentreX(pb), mb.top};
        radius = std::min(g, pb.Width());
        break;
      case goLeftRight:
        s = {mb.right - d, mb.bottom}, k = {mb.right - d, CentreY(pb)}, e = {mb.right, CentreY(pb)};
        radius = std::min(g, pb.Height());
        break;
      case goRightLeft:
        s = {mb.left + d, mb.bottom}, k = {mb.left + d, CentreY(pb)}, e = {mb.left, CentreY(pb)};
        radius = std::min(g, pb.Height());
        break;
      default:
        s = {mb.right, mb.bottom - d}, k = {CentreX(pb), mb.bottom - d}, e = {CentreX(pb), mb.bottom};
        radius = std::min(g, pb.Width());
        break;
    }
    if (!RectsMeet(Around({s, k, e}, 2), clip)) continue;
    RoundedPath({s, k, e}, rounded ? radius : 0);
  }
}

void TGraphPainter::DrawEdge(const TEdge& edge, const TCanvasRect& clip) {
  if (!edge.Parent || !edge.Child) return;
  const int style = doc_.Options.LineAussehen;
  if (style == glNoLines) return;
  const int g = doc_.Metrics.GenerationDistance;
  const TCanvasRect p = Bounds(*edge.Parent), c = Bounds(*edge.Child);
  const bool ancestors = !doc_.NotAncestorTree;
  const bool childIsMain = edge.Child->IsMainBox();
  const int before = (style == glSquare || style == glSquareArrow) ? g / 4 : g / 2;
  const TCanvasRect cluster = ClusterArea(*edge.Child);
  const int orientation = doc_.Settings.Orientation;
  const bool vertical = orientation == goTopDown || orientation == goBottomUp;

  TCanvasPoint s, e;
  int knee;
  switch (orientation) {
    case goBottomUp:
      s = {CentreX(p), p.top}, e = {CentreX(c), c.bottom};
      knee = ancestors ? p.top - g / 2 : c.bottom + g / 2;
      if (!childIsMain) knee = cluster.bottom + before;
      break;
    case goLeftRight:
      s = {p.right, CentreY(p)}, e = {c.left, CentreY(c)};
      knee = ancestors ? p.right + g / 2 : c.left - g / 2;
      if (!childIsMain) knee = cluster.left - before;
      break;
    case goRightLeft:
      s = {p.left, CentreY(p)}, e = {c.right, CentreY(c)};
      knee = ancestors ? p.left - g / 2 : c.right + g / 2;
      if (!childIsMain) knee = cluster.right + before;
      break;
    default:
      s = {CentreX(p), p.bottom}, e = {CentreX(c), c.top};
      knee = ancestors ? p.bottom + g / 2 : c.top - g / 2;
      if (!childIsMain) knee = cluster.top - before;
      break;
  }
  // The knee stays in the gap between the two boxes: a box that grew
  // toward the other would otherwise have the line cross its text.
  const int from = vertical ? s.y : s.x, to = vertical ? e.y : e.x;
  if (knee < std::min(from, to) || knee > std::max(from, to)) knee = from + (to - from) / 2;
  TCanvasPoint k1 = vertical ? TCanvasPoint{s.x, knee} : TCanvasPoint{knee, s.y};
  TCanvasPoint k2 = vertical ? TCanvasPoint{e.x, knee} : TCanvasPoint{knee, e.y};
  const int arrow = doc_.Metrics.ArrowSize;
  if (!RectsMeet(Around({s, e, k1, k2}, arrow), clip)) return;

  if (style == glSlanted || style == glSlantedArrow) {
    // The knee points move toward each other, so the first and last segments slant.
    const int cross = vertical ? k2.x - k1.x : k2.y - k1.y;
    const int shift = std::min(g / 4, std::abs(cross) / 2) * Sign(cross);
    if (vertical) k1.x += shift, k2.x -= shift;
    else k1.y += shift, k2.y -= shift;
    canvas_.Polyline({s, k1, k2, e});
  } else if (style == glRounded || style == glRoundedArrow) {
    const int cross = vertical ? std::abs(s.x - e.x) : std::abs(s.y - e.y);
    RoundedPath({s, k1, k2, e}, std::min(g / 4, cross / 2));
  } else {
    canvas_.Polyline({s, k1, k2, e});
  }

  const bool withArrow = style == glSlantedArrow || style == glSquareArrow || style == glRoundedArrow;
  if (withArrow && childIsMain) {
    const int back = arrow / 2, half = arrow / 4;
    std::vector<TCanvasPoint> head;
    switch (orientation) {
      case goBottomUp: head = {e, {e.x - half, e.y + back}, {e.x + half, e.y + back}}; break;
      case goLeftRight: head = {e, {e.x - back, e.y - half}, {e.x - back, e.y + half}}; break;
      case goRightLeft: head = {e, {e.x + back, e.y - half}, {e.x + back, e.y + half}}; break;
      default: head = {e, {e.x - half, e.y - back}, {e.x + half, e.y - back}}; break;
    }
    canvas_.SetBrush({kBlack, false});
    canvas_.Polygon(head);
  }
}

void TGraphPainter::DrawCropMarks(const TCanvasRect& r) {
  const int l = r.left, t = r.top, rt = r.right, b = r.bottom;
  canvas_.SetPen({kBlack, 1, TPenStyle::Solid});
  canvas_.Polyline({{l, t + 5}, {l, t}, {l + 5, t}});
  canvas_.Polyline({{rt - 5, t}, {rt, t}, {rt, t + 5}});
  canvas_.Polyline({{rt, b - 5}, {rt, b}, {rt - 5, b}});
  canvas_.Polyline({{l + 5, b}, {l, b}, {l, b - 5}});
}
