#include "graphic/GraphFile.h"

#include "graphic/GraphicDoc.h"

std::string WriteOvg(const TGraphicDoc& doc, std::vector<std::string>* cut) { return {}; }

void ReadOvg(TGraphicDoc& doc, std::string_view bytes, const std::string& fileName) {
  throw EGraphicFile("Datei \"" + fileName + "\" ist keine Orvelin-Grafik!");
}
