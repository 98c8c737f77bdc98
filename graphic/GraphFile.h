// The ".ovg" file of the ancestor graphic: the header, the person boxes,
// clusters, edges and user objects in that order, each section after the
// text "Checkpoint". Integers are 32-bit little-endian, texts a length byte
// and that many 1252 bytes (other characters as references, OvgText.h),
// reals 8-byte IEEE. Writing and reading again
// gives the same bytes. Every count and index read is checked before use: a
// file that is not a graphic, of another version or damaged raises
// EGraphicFile with the German message, never reads outside its bytes. A
// drawing area that is negative or far beyond its objects (OutputBounds.h)
// is damage too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"

class TGraphicDoc;

inline constexpr const char* kOvgMagic = "Orvelin-Grafik";
inline constexpr const char* kOvgVersion = "1.2";
// Files of this version are read too: they do not name their database.
inline constexpr const char* kOvgVersionWithoutDatabase = "1.1";
inline constexpr const char* kOvgFilter = "Ahnengrafik-Datei (*.ovg)|*.ovg|Alle Dateien (*.*)|*.*";

// A graphic file that is refused; the message is the warning to show.
class EGraphicFile : public EOrvelin {
 public:
  using EOrvelin::EOrvelin;
};

// The file's bytes; cut receives a note for each text cut to 255 bytes,
// referenced the number of characters written as "&#N;" (OvgText.h).
std::string WriteOvg(const TGraphicDoc& doc, std::vector<std::string>* cut = nullptr, int* referenced = nullptr);
// The note that a file holds characters 1252 cannot (count of them).
std::string ReferencedCharactersNote(int count);
// Reads the bytes of fileName into doc (empty, holding the project's
// options). Throws EGraphicFile; doc is left empty then.
void ReadOvg(TGraphicDoc& doc, std::string_view bytes, const std::string& fileName);
// Reads bytes this program wrote a moment ago (a step of undo) into doc:
// as ReadOvg, but the drawing area is taken as it was, however far it
// reaches beyond the objects left.
void RestoreOvg(TGraphicDoc& doc, std::string_view bytes);
