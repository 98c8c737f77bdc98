#include "graphic/OutputBounds.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/Errors.h"
#include "graphic/GraphicDoc.h"

void CheckDrawingArea(int width, int height) {
  if (width > 0 && height > 0) return;
  throw EOrvelin("Die Zeichnungsfläche " + std::to_string(width) + " x " + std::to_string(height) +
                 " ist leer; die Ahnengrafik wird nicht ausgegeben.");
}

void ObjectReach(const TGraphicDoc& doc, long long& right, long long& bottom) {
  right = bottom = 0;
  auto take = [&](const TGenericElement& e) {
    // Negative sizes reach no further than their corner.
    right = std::max(right, static_cast<long long>(e.Left) + std::max(0, e.Width));
    bottom = std::max(bottom, static_cast<long long>(e.Top) + std::max(0, e.Height));
  };
  for (int i = 0; i < doc.BoxCount(); ++i) take(doc.Box(i));
  for (int i = 0; i < doc.UserObjectCount(); ++i) take(doc.UserObject(i));
}

int AreaSideLimit(long long reach) {
  // reach is below 2^32, so the product stays far inside 64 bits.
  reach = std::max(0LL, reach);
  const long long room = std::min<long long>(kMaxAreaSide, std::max<long long>(kFreeAreaSide, kAreaPerObjects * reach));
  // The objects themselves are never too large: a chart saved is read again.
  return static_cast<int>(std::min<long long>(INT_MAX, std::max(reach, room)));
}
