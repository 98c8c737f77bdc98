#include "graphic/GraphHitTest.h"

#include "graphic/GraphicDoc.h"

namespace {
bool Holds(const TCanvasRect& r, TCanvasPoint p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
}  // namespace

TGenericElement* ObjectAt(const TGraphicDoc& doc, TCanvasPoint p) {
  for (int i = doc.UserObjectCount() - 1; i >= 0; --i)
    if (Holds(doc.UserObject(i).GetBounds(), p)) return &doc.UserObject(i);
  for (int i = doc.BoxCount() - 1; i >= 0; --i)
    if (Holds(doc.Box(i).GetBounds(), p)) return &doc.Box(i);
  return nullptr;
}
