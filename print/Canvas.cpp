/*
 * Converts millimetres to device units with each axis's own scale, rounded to the nearest unit.
 */
#include "print/Canvas.h"

#include <cmath>

ICanvas::~ICanvas() = default;

int ICanvas::MmToX(double mm) const { return static_cast<int>(std::lround(mm * UnitsPerMmX())); }
int ICanvas::MmToY(double mm) const { return static_cast<int>(std::lround(mm * UnitsPerMmY())); }
