/*
 * Maps the setup's millimetres through the current canvas into device-unit rectangles for the
 * whole page and for the area inside the margins.
 */
#include "render/PageTarget.h"

TPageTarget::~TPageTarget() = default;

TCanvasRect TPageTarget::PageRect() {
  const ICanvas& c = Canvas();
  return {0, 0, c.MmToX(setup_.PageWidthMm()), c.MmToY(setup_.PageHeightMm())};
}

// Right and bottom margins count inward from the page's far edges.
TCanvasRect TPageTarget::PrintableArea() {
  const ICanvas& c = Canvas();
  const TCanvasRect page = PageRect();
  return {c.MmToX(setup_.marginLeftMm), c.MmToY(setup_.marginTopMm), page.right - c.MmToX(setup_.marginRightMm),
          page.bottom - c.MmToY(setup_.marginBottomMm)};
}
