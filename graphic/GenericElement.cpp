/*
 * Bounds, moves and repaint requests of a placed element, every coordinate passing through
 * MovedCoordinate so that values near the int limits saturate instead of wrapping.
 */
#include "graphic/GenericElement.h"

#include <algorithm>
#include <climits>

#include "graphic/GraphicDoc.h"

int MovedCoordinate(int value, long long d) {
  // The sum is formed in long long, so Left = INT_MAX with Width 10 gives a right edge of INT_MAX,
  // not a negative one.
  return static_cast<int>(std::clamp<long long>(value + d, INT_MIN, INT_MAX));
}

TCanvasRect TGenericElement::GetBounds() const {
  return {Left, Top, MovedCoordinate(Left, Width), MovedCoordinate(Top, Height)};
}

void TGenericElement::MoveBy(int dx, int dy) {
  Left = MovedCoordinate(Left, dx);
  Top = MovedCoordinate(Top, dy);
}

void TGenericElement::MoveTree(int dx, int dy) { MoveBy(dx, dy); }

void TGenericElement::Invalidate() {
  if (!Doc || !Doc->OnInvalidate) return;
  const TCanvasRect r = GetBounds();
  Doc->OnInvalidate({MovedCoordinate(r.left, -2), MovedCoordinate(r.top, -2), MovedCoordinate(r.right, 2),
                     MovedCoordinate(r.bottom, 2)});
}
