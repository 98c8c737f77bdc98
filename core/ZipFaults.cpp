#include "core/ZipFaults.h"

#include <zip.h>

#include <fstream>

#include "core/SystemError.h"

namespace {

// A zip file starts with a local file header, "PK\3\4".
bool StartsLikeZip(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[4] = {};
  return in.read(head, 4) && head[0] == 'P' && head[1] == 'K' && head[2] == 3 && head[3] == 4;
}

std::string Common(int code, int systemError) {
  switch (code) {
    case ZIP_ER_CRC: return "Die Prüfsumme stimmt nicht: die Daten sind beschädigt.";
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: return "Die komprimierten Daten sind beschädigt.";
    case ZIP_ER_COMPNOTSUPP: return "Die Daten sind mit einem unbekannten Verfahren komprimiert.";
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return kEncryptedEntry;
    case ZIP_ER_EOF: return "Die Archiv-Datei ist unvollständig: sie endet vor dem Ende der Daten.";
    case ZIP_ER_INCONS:
      return "Das Inhaltsverzeichnis der Archiv-Datei passt nicht zu ihren Daten; sie ist beschädigt.";
    case ZIP_ER_NOENT: return "Die Datei fehlt.";
    case ZIP_ER_MULTIDISK:
      return "Die Archiv-Datei ist ein Teil eines mehrteiligen Archivs, das so nicht eingelesen werden kann.";
    case ZIP_ER_MEMORY: return "Der Arbeitsspeicher reicht nicht aus.";
    case ZIP_ER_CANCELLED: return "Das Lesen wurde abgebrochen.";
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE:
    case ZIP_ER_RENAME:
    case ZIP_ER_TMPOPEN:
      return systemError != 0 ? "Die Archiv-Datei kann nicht geschrieben werden: " + SystemReason(systemError)
                              : "Die Archiv-Datei kann nicht geschrieben werden.";
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_OPEN:
    case ZIP_ER_TELL:
      return systemError != 0 ? "Die Archiv-Datei kann nicht gelesen werden: " + SystemReason(systemError)
                              : "Die Archiv-Datei kann nicht gelesen werden.";
    default: return "Die Archiv-Datei ist beschädigt (Fehler " + std::to_string(code) + " der ZIP-Bibliothek).";
  }
}

}  // namespace

std::string ZipOpenFailure(const std::string& path, int code, int systemError) {
  if (code == ZIP_ER_NOZIP)
    return StartsLikeZip(path)
               ? "Die Archiv-Datei " + path + " ist unvollständig: ihr Ende mit dem Inhaltsverzeichnis fehlt."
               : "Die Datei " + path + " ist keine ZIP-Archiv-Datei.";
  if (code == ZIP_ER_OPEN && systemError != 0)
    return "Die Archiv-Datei " + path + " kann nicht geöffnet werden: " + SystemReason(systemError);
  return "Die Archiv-Datei " + path + " kann nicht gelesen werden. " + Common(code, systemError);
}

std::string ZipEntryFailure(int code, int systemError) { return Common(code, systemError); }

const char* const kEncryptedEntry = "Die Datei ist verschlüsselt; verschlüsselte Dateien werden nicht eingelesen.";
