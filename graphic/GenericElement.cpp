#include "graphic/GenericElement.h"

#include "graphic/GraphicDoc.h"

TCanvasRect TGenericElement::GetBounds() const { return {Left, Top, Left + Width, Top + Height}; }

void TGenericElement::MoveBy(int dx, int dy) {
  Left += dx;
  Top += dy;
}

void TGenericElement::MoveTree(int dx, int dy) { MoveBy(dx, dy); }

void TGenericElement::Invalidate() {
  if (!Doc || !Doc->OnInvalidate) return;
  TCanvasRect r = GetBounds();
  Doc->OnInvalidate({r.left - 2, r.top - 2, r.right + 2, r.bottom + 2});
}
