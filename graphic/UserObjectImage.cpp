/*
 * Draws a placed picture only when its bounds overlap the clip rectangle, and sizes the object
 * from the loaded picture times Scale.
 */
#include "graphic/UserObjectImage.h"

#include <cmath>

#include "graphic/GraphicDoc.h"

namespace {

bool Meets(const TCanvasRect& a, const TCanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void TUserObjectImage::Paint(ICanvas& canvas, const TCanvasRect& clip) {
  if (!Meets(GetBounds(), clip)) return;
  // When the canvas fails to draw the loaded picture, Picture is reset to its default value.
  if (Picture.Loaded && !canvas.Picture(GetBounds(), FileName)) Picture = {};
  TCanvasPen pen;
  pen.color = static_cast<TColor>(Doc ? Doc->Options.DefaultPenColor : 0);
  canvas.SetPen(pen);
}

void TUserObjectImage::CalculateSize() {
  if (!Picture.Loaded) return;
  Width = static_cast<int>(std::lround(Picture.Width * Scale));
  Height = static_cast<int>(std::lround(Picture.Height * Scale));
}
