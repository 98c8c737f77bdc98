#include "graphic/OutputBounds.h"

#include <string>

#include "core/Errors.h"

void CheckDrawingArea(int width, int height) {
  if (width > 0 && height > 0) return;
  throw EOrvelin("Die Zeichnungsfläche " + std::to_string(width) + " x " + std::to_string(height) +
                 " ist leer; die Ahnengrafik wird nicht ausgegeben.");
}
