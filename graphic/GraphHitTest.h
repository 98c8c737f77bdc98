// What lies at a point of the ancestor graphic: the last user object whose
// rectangle holds it, else the last person box, else nothing (the objects
// drawn last lie on top).
#pragma once

#include "print/Canvas.h"

class TGenericElement;
class TGraphicDoc;

TGenericElement* ObjectAt(const TGraphicDoc& doc, TCanvasPoint p);
