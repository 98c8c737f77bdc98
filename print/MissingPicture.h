#pragma once

#include "print/Canvas.h"

// A picture that cannot be loaded keeps its place: a frame that says why it
// is missing, so the caption below still belongs to something.
void DrawMissingPicture(ICanvas& c, const TCanvasRect& frame, int lineHeight);
