// Where the pages of a printout go, seen from the core: the canvas of the
// current page, the end of a page and of the document, and the page's
// size. The PDF, SVG and PNG writers and the preview's page store are
// surfaces; so is the fixed-metric page store of the layout tests.
#pragma once

#include "print/Canvas.h"

class IPageSurface {
 public:
  virtual ~IPageSurface() = default;
  // The current page's canvas; it stays the same object from page to page.
  virtual ICanvas& Canvas() = 0;
  // Ends the current page and starts an empty one.
  virtual void NewPage() = 0;
  // Ends the document; nothing may be drawn after it.
  virtual void Finish() = 0;
  // The whole page in device units, its top left corner at 0,0.
  virtual TCanvasRect PageRect() = 0;
};
