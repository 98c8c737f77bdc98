// How a drawing of a given size is printed over pages: the scale from
// drawing units to printer units (at 100 % one drawing unit is a quarter
// millimetre), the tile of the drawing that fills one page's printable
// area, and the tiles row by row, left to right. A tile is never narrower
// or lower than one drawing unit, however large the enlargement, so the
// number of pages stays finite.
#pragma once

#include <vector>

#include "print/Canvas.h"

struct TTilePlan {
  double scaleX = 1;  // printer units per drawing unit
  double scaleY = 1;
  int tileWidth = 1;  // drawing units
  int tileHeight = 1;
  int columns = 0;
  int rows = 0;

  // In 64 bits: columns and rows each fit an int, their product need not.
  long long PageCount() const { return static_cast<long long>(columns) * rows; }
  // The drawing area of page n (from 1), row by row; edges beyond the
  // largest int are held there.
  TCanvasRect Tile(long long page) const;
};

// unitsPerMm: the printer's units per millimetre (rounded to whole units);
// zoom: 1 = 100 %; printable: the page less its margins, in printer units;
// area: the drawing area in drawing units.
TTilePlan PlanTiles(double unitsPerMmX, double unitsPerMmY, double zoom, int printableWidth, int printableHeight,
                    int areaWidth, int areaHeight);

// Whether page n lies in the range from..to, 0 meaning no limit at that end.
bool PageInRange(long long page, int fromPage, int toPage);
// The first and last page of the range that the plan has (first > last when
// none); a loop over them never walks the pages outside the range.
void PagesInRange(const TTilePlan& plan, int fromPage, int toPage, long long& first, long long& last);
