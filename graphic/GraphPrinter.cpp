#include "graphic/GraphPrinter.h"

#include <algorithm>
#include <cmath>

#include "graphic/GraphPainter.h"
#include "graphic/GraphicDoc.h"
#include "print/MappedCanvas.h"
#include "print/PageSurface.h"

TTilePlan PlanGraphicPages(ICanvas& canvas, const TCanvasRect& printable, int areaWidth, int areaHeight,
                           const TGraphPrintJob& job) {
  return PlanTiles(canvas.UnitsPerMmX(), canvas.UnitsPerMmY(), job.zoom, printable.Width(), printable.Height(),
                   areaWidth, areaHeight);
}

long long PagesToPrint(const TTilePlan& plan, const TGraphPrintJob& job) {
  long long first = 0, last = 0;
  PagesInRange(plan, job.fromPage, job.toPage, first, last);
  return std::max(0LL, last - first + 1);
}

TTilePlan PrintGraphic(TGraphicDoc& doc, IPageSurface& pages, const TCanvasRect& printable, int areaWidth,
                       int areaHeight, const TGraphPrintJob& job, int& printed) {
  ICanvas& canvas = pages.Canvas();
  const TTilePlan plan = PlanGraphicPages(canvas, printable, areaWidth, areaHeight, job);
  printed = 0;
  long long first = 0, last = 0;
  PagesInRange(plan, job.fromPage, job.toPage, first, last);
  for (long long page = first; page <= last; ++page) {
    if (printed > 0) pages.NewPage();
    ++printed;
    const TCanvasRect tile = plan.Tile(page);
    // Three device units of slack, so the crop marks on the tile's far
    // edges are not cut off.
    canvas.SetClip({printable.left, printable.top, printable.right + 3, printable.bottom + 3});
    TMappedCanvas::TMapping m;
    // The mapping's extents are whole thousandths of the scale.
    m.scaleX = std::round(plan.scaleX * 1000) / 1000;
    m.scaleY = std::round(plan.scaleY * 1000) / 1000;
    m.origin = {tile.left, tile.top};
    m.deviceOrigin = {printable.left, printable.top};
    TMappedCanvas mapped(canvas, m);
    TGraphPainter painter(doc, mapped, std::min(m.scaleX, m.scaleY));
    painter.Draw(tile);
    painter.DrawCropMarks(tile);
    canvas.ClearClip();
  }
  return plan;
}
