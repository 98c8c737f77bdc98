#include "graphic/GraphBuilder.h"

#include "graphic/GraphicDoc.h"

void BuildFromPerson(TGraphicDoc& doc, TAhnenDB& db, const TPerson& start, IRunProgress& progress) { doc.ClearBoxes(); }
