// Arranges a built ancestor graphic on a canvas: sizes every box and
// cluster from its texts (measured on the canvas), numbers the generations
// (kept within -50 .. +50), places the clusters in generation bands by the
// orientation, centres parents over children (or children under parents),
// adds the three title lines and a margin of 20 units. Text measurement goes
// through ICanvas, so layout tests use the fixed-metric canvas.
#pragma once

#include "core/RunProgress.h"

class ICanvas;
class TGraphicDoc;
class TGraphicElement;

// Attaches canvas to the document and arranges it; the title names today
// (the clock of core/Clock.h). Each cluster numbered is a step of progress.
void Arrange(TGraphicDoc& doc, ICanvas& canvas, IRunProgress& progress = UnwatchedRun());

// After the lines of a box were edited: its text blocks are measured again
// on the document's canvas and the box grows (never shrinks) to hold them
// beside its photo; the boxes after it make room (BoxPlacement.h).
void FitBoxToText(TGraphicDoc& doc, TGraphicElement& box);
