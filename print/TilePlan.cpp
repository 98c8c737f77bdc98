#include "print/TilePlan.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
int Held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
// At least one unit, and no more than an int holds however small the scale.
int TileUnits(double units) { return static_cast<int>(std::lround(std::clamp(units, 1.0, double(INT_MAX)))); }
}  // namespace

TCanvasRect TTilePlan::Tile(long long page) const {
  const long long index = page - 1;
  const long long c = columns > 0 ? index % columns : 0;
  const long long r = columns > 0 ? index / columns : 0;
  return {Held(c * tileWidth), Held(r * tileHeight), Held((c + 1) * tileWidth), Held((r + 1) * tileHeight)};
}

TTilePlan PlanTiles(double unitsPerMmX, double unitsPerMmY, double zoom, int printableWidth, int printableHeight,
                    int areaWidth, int areaHeight) {
  TTilePlan plan;
  plan.scaleX = std::max(1.0, std::round(unitsPerMmX)) / 4 * zoom;
  plan.scaleY = std::max(1.0, std::round(unitsPerMmY)) / 4 * zoom;
  plan.tileWidth = TileUnits(printableWidth / plan.scaleX);
  plan.tileHeight = TileUnits(printableHeight / plan.scaleY);
  // Every tile that starts inside the area: c * tw < width.
  // In 64 bits: width + tile - 1 may pass the largest int.
  plan.columns =
      areaWidth > 0 ? static_cast<int>((static_cast<long long>(areaWidth) + plan.tileWidth - 1) / plan.tileWidth) : 0;
  plan.rows = areaHeight > 0
                  ? static_cast<int>((static_cast<long long>(areaHeight) + plan.tileHeight - 1) / plan.tileHeight)
                  : 0;
  return plan;
}

bool PageInRange(long long page, int fromPage, int toPage) {
  return (fromPage <= 0 || page >= fromPage) && (toPage <= 0 || page <= toPage);
}

void PagesInRange(const TTilePlan& plan, int fromPage, int toPage, long long& first, long long& last) {
  first = std::max(1, fromPage);
  last = toPage > 0 ? std::min<long long>(toPage, plan.PageCount()) : plan.PageCount();
}
