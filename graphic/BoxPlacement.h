// Where the window lets boxes and objects stand: inside the drawing area,
// and never one person box over another. A dragged box that lands on a
// neighbour is put beside it in its band; a box whose text grew pushes the
// boxes after it along its band.
#pragma once

#include <optional>
#include <vector>

#include "print/Canvas.h"

class TGraphicDoc;
class TGraphicElement;

// The rectangle covering the boxes.
TCanvasRect BoundsOf(const std::vector<TGraphicElement*>& boxes);

// Shortens a move of something with these bounds so that it ends inside
// the drawing area (0, 0, width, height); something already outside is
// never taken further out.
void KeepInside(const TCanvasRect& bounds, int width, int height, int& dx, int& dy);

// The boxes that just moved (a cluster, or the clusters of a subtree) clear
// of every other person box: 0 when they overlap none; else the smallest
// shift along their band (x in the top-down orientations, y otherwise)
// that sets them beside their neighbours, a cluster's distance apart, and
// keeps them inside the drawing area; nothing when no such shift is found.
std::optional<int> ClearingShift(const TGraphicDoc& doc, const std::vector<TGraphicElement*>& moved, int width,
                                 int height);

// After box has grown from its old size (its top-left corner stays): the
// partner boxes beyond it across the band make room for the growth, the
// bands beyond its cluster move on together (with the objects there) so
// that nothing stands under it, and the boxes after it along its band are
// pushed on (each with its cluster) as far as needed to stand a cluster's
// distance apart.
void MakeRoomForGrowth(TGraphicDoc& doc, TGraphicElement& box, int oldWidth, int oldHeight);
