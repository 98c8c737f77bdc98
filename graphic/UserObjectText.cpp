/*
 * Writes a text object's string at its top-left corner in its own font, and measures that string
 * on the document's canvas.
 */
#include "graphic/UserObjectText.h"

#include "graphic/GraphicDoc.h"
#include "print/ListPrinter.h"

namespace {

bool Meets(const TCanvasRect& a, const TCanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void TUserObjectText::Paint(ICanvas& canvas, const TCanvasRect& clip) {
  if (!Meets(GetBounds(), clip)) return;
  canvas.SetFont(CanvasFontOf(Font));
  canvas.Text(Left, Top, Text);
}

void TUserObjectText::CalculateSize() {
  if (!Doc) return;
  // The mapping mode is applied before measuring, so the size is taken under it.
  if (Doc->SetMapModeProc) Doc->SetMapModeProc();
  ICanvas* canvas = Doc->Canvas();
  if (!canvas) return;
  canvas->SetFont(CanvasFontOf(Font));
  Width = canvas->TextWidth(Text);
  Height = canvas->TextHeight(Text);
}
