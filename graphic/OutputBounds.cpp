#include "graphic/OutputBounds.h"

#include <algorithm>
#include <climits>
#include <cmath>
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

TPictureFit FitPicture(int width, int height) {
  TPictureFit fit;
  const double w = std::max(1, width), h = std::max(1, height);
  fit.scale = std::min(
      {1.0, kMaxPictureSide / w, kMaxPictureSide / h, std::sqrt(static_cast<double>(kMaxPicturePixels) / (w * h))});
  fit.reduced = fit.scale < 1;
  // A hair of slack, so that 16385 units scaled by 16384/16385 give 16384
  // pixels and not 16383.
  auto pixels = [&](double units) {
    return std::clamp(static_cast<int>(std::floor(units * fit.scale + 1e-6)), 1, kMaxPictureSide);
  };
  fit.width = pixels(w);
  fit.height = pixels(h);
  // The square root may round up by a hair; the count of pixels may not.
  while (static_cast<long long>(fit.width) * fit.height > kMaxPicturePixels)
    (fit.width >= fit.height ? fit.width : fit.height) -= 1;
  return fit;
}

std::string PictureReducedNote(const TPictureFit& fit, int width, int height) {
  if (!fit.reduced) return {};
  return "Die Zeichnungsfläche " + std::to_string(width) + " x " + std::to_string(height) +
         " ist für ein Bild zu groß; das Bild wurde auf " + std::to_string(fit.width) + " x " +
         std::to_string(fit.height) + " Pixel verkleinert.";
}

std::string PdfTooManyPagesMessage(long long pages) {
  return "Die Ahnengrafik ergäbe " + std::to_string(pages) + " Seiten; mehr als " + std::to_string(kMaxPdfPages) +
         " Seiten werden nicht als PDF geschrieben.";
}

std::string PrintPagesQuestion(long long pages) {
  return "Die Ahnengrafik ergibt " + std::to_string(pages) + " Seiten. Sollen sie wirklich gedruckt werden?";
}

std::string PrintTooManyPagesMessage(long long pages) {
  return "Die Ahnengrafik ergäbe " + std::to_string(pages) + " Seiten; mehr als " + std::to_string(kMaxPrintPages) +
         " Seiten werden nicht gedruckt.";
}
