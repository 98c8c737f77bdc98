// Anything placed on the ancestor graphic: a rectangle in logical drawing
// units (x to the right, y downwards) owned by a TGraphicDoc. Person boxes
// and user objects derive from it.
#pragma once

#include <cstdint>

#include "print/Canvas.h"

class TGraphicDoc;

// value + d, held within the int range (a damaged file may bring
// coordinates at its edge; a move never wraps them round).
int MovedCoordinate(int value, long long d);

class TGenericElement {
 public:
  explicit TGenericElement(TGraphicDoc* doc = nullptr) : Doc(doc) {}
  virtual ~TGenericElement() = default;
  TGenericElement(const TGenericElement&) = delete;
  TGenericElement& operator=(const TGenericElement&) = delete;

  // left, top, left + width, top + height.
  virtual TCanvasRect GetBounds() const;
  virtual void MoveBy(int dx, int dy);
  // For a plain element the same as MoveBy; a person box moves its subtree.
  virtual void MoveTree(int dx, int dy);
  // Asks the document's view to repaint the bounds grown by 2 units.
  virtual void Invalidate();

  int Top = 0;
  int Left = 0;
  int Height = 0;
  int Width = 0;
  TGraphicDoc* Doc;  // the owner, set when the document takes the element
};
