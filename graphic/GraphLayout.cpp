#include "graphic/GraphLayout.h"

#include "graphic/GraphicDoc.h"

void Arrange(TGraphicDoc& doc, ICanvas& canvas) { doc.AttachCanvas(&canvas); }
