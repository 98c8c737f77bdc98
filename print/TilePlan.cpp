#include "print/TilePlan.h"

#include <algorithm>
#include <cmath>

TCanvasRect TTilePlan::Tile(int page) const {
  const int index = page - 1;
  const int c = columns > 0 ? index % columns : 0;
  const int r = columns > 0 ? index / columns : 0;
  return {c * tileWidth, r * tileHeight, (c + 1) * tileWidth, (r + 1) * tileHeight};
}

TTilePlan PlanTiles(double unitsPerMmX, double unitsPerMmY, double zoom, int printableWidth, int printableHeight,
                    int areaWidth, int areaHeight) {
  TTilePlan plan;
  plan.scaleX = std::max(1.0, std::round(unitsPerMmX)) / 4 * zoom;
  plan.scaleY = std::max(1.0, std::round(unitsPerMmY)) / 4 * zoom;
  plan.tileWidth = std::max(1, static_cast<int>(std::lround(printableWidth / plan.scaleX)));
  plan.tileHeight = std::max(1, static_cast<int>(std::lround(printableHeight / plan.scaleY)));
  // Every tile that starts inside the area: c * tw < width.
  plan.columns = areaWidth > 0 ? (areaWidth + plan.tileWidth - 1) / plan.tileWidth : 0;
  plan.rows = areaHeight > 0 ? (areaHeight + plan.tileHeight - 1) / plan.tileHeight : 0;
  return plan;
}

bool PageInRange(int page, int fromPage, int toPage) {
  return (fromPage <= 0 || page >= fromPage) && (toPage <= 0 || page <= toPage);
}
