// Prints an ancestor graphic over pages: the drawing area cut into tiles
// that fill the printable area at the chosen enlargement (one drawing unit
// a quarter millimetre at 100 %), row by row, left to right, each tile
// clipped to the printable area and given crop marks at its corners. Pages
// outside the page range are not drawn. The surface's canvas is the page's.
#pragma once

#include "print/Canvas.h"
#include "print/TilePlan.h"

class IPageSurface;
class TGraphicDoc;

struct TGraphPrintJob {
  double zoom = 1;   // 1 = 100 %
  int fromPage = 0;  // 0: no limit
  int toPage = 0;
};

// The tiles of the area on canvas's pages (its units per millimetre).
TTilePlan PlanGraphicPages(ICanvas& canvas, const TCanvasRect& printable, int areaWidth, int areaHeight,
                           const TGraphPrintJob& job);
// How many of the plan's pages the job's range prints.
long long PagesToPrint(const TTilePlan& plan, const TGraphPrintJob& job);

// printable: the page less its margins, in the surface's device units;
// area: the drawing area's width and height. Starts a new page before every
// printed tile but the first; the caller finishes the surface. Returns the
// plan (its pages counted over the whole area) and sets printed to the
// number of pages drawn.
TTilePlan PrintGraphic(TGraphicDoc& doc, IPageSurface& pages, const TCanvasRect& printable, int areaWidth,
                       int areaHeight, const TGraphPrintJob& job, int& printed);
