// Paints a TGraphicDoc onto a canvas in drawing units: the background
// picture, the person boxes (fill, border, shadow, copy marks, text lines,
// photo), the connectors to second and later partners, the parent-child
// lines in the seven line styles with their arrows, and the user objects.
// Only what meets the clip rectangle is drawn. Pictures go through the
// canvas by file name; one that fails is dropped from the document and, for
// photos, reported in the status line. A copy box finds the box it copies by
// identifier, and without one gets no arrow.
#pragma once

#include <string>

#include "print/Canvas.h"

class TGraphicDoc;
class TEdge;
class TGraphicCluster;
class TGraphicElement;

// The line styles of LineAussehen.
enum TGraphLineStyle : int {
  glSlanted = 0,
  glSlantedArrow = 1,
  glSquare = 2,
  glSquareArrow = 3,
  glRounded = 4,
  glRoundedArrow = 5,
  glNoLines = 6,
};

// Colours of the drawing besides the document's settings (0x00BBGGRR).
inline constexpr TColor kShadowGrey = 7829367;
inline constexpr TColor kLightEdgeGrey = 15132390;
inline constexpr TColor kCopyMarkGrey = 12303291;
inline constexpr TColor kBlack = 0;

class TGraphPainter {
 public:
  // Takes the configuration's SpecialFont and signs when one is open.
  // deviceScale: device units per drawing unit; text lines that would come
  // out lower than kLegibleHeight device units are left out (a whole chart
  // seen from afar shows its boxes and lines).
  TGraphPainter(TGraphicDoc& doc, ICanvas& canvas, double deviceScale = 1);

  static constexpr double kLegibleHeight = 3;

  // on: lines that begin with the birth or death sign, and the marriage
  // lines, are drawn in the symbol font.
  void SetSpecialFont(bool on, const std::string& birthSign, const std::string& deathSign);

  // Everything that meets clip, in order: background, boxes, partner
  // connectors, edges, user objects.
  void Draw(const TCanvasRect& clip);
  // For a picture drawn in parts: from now on only what starts in owned is
  // drawn (a box, an object by its top-left corner, a line by its child's
  // box, the background with the area's corner), so that parts owning
  // areas that do not overlap draw each thing once between them.
  void DrawOnlyWhatStartsIn(const TCanvasRect& owned);

  void DrawBackground(const TCanvasRect& clip);
  void DrawBox(TGraphicElement& box, const TCanvasRect& clip);
  void DrawPartnerConnector(const TGraphicCluster& cluster, const TCanvasRect& clip);
  void DrawEdge(const TEdge& edge, const TCanvasRect& clip);

  // Crop marks at the corners of r, five units long (printed tiles).
  void DrawCropMarks(const TCanvasRect& r);

 private:
  bool Owns(const TCanvasRect& r) const;
  void DrawLines(TGraphicElement& box, int from, int to, int& y);
  void DrawPhoto(TGraphicElement& box, const TCanvasRect& inner, int y);
  void DrawCopyArrow(const TGraphicElement& box);
  // A path of straight segments whose inner corners are rounded by radius.
  void RoundedPath(const std::vector<TCanvasPoint>& points, int radius);
  TColor FillColor(const TGraphicElement& box) const;
  // Sets the font unless it is the one set last (setting one is costly).
  void UseFont(const TCanvasFont& font);

  TGraphicDoc& doc_;
  ICanvas& canvas_;
  double deviceScale_;
  bool fontSet_ = false;
  TCanvasFont font_;
  bool specialFont_ = false;
  std::string birthSign_, deathSign_;
  bool partly_ = false;
  TCanvasRect owned_{};
};

// The rectangles meet (right and bottom outside).
bool RectsMeet(const TCanvasRect& a, const TCanvasRect& b);
