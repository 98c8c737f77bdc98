/*
 * Maps errno values to German sentences, with related codes such as EACCES and EPERM sharing one
 * text.
 */
#include "core/SystemError.h"

#include <cerrno>
#include <cstring>

std::string SystemReason(int err) {
  switch (err) {
    case ENOSPC: return "Der Datenträger ist voll.";
    case EDQUOT: return "Der für Sie freie Speicherplatz ist aufgebraucht.";
    case EACCES:
    case EPERM: return "Sie haben keine Berechtigung dafür.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case ENOENT: return "Die Datei oder das Verzeichnis existiert nicht.";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis.";
    case EISDIR: return "Der Pfad ist ein Verzeichnis.";
    case ENAMETOOLONG: return "Der Pfad ist zu lang.";
    case EEXIST: return "Die Datei existiert bereits.";
    case EIO: return "Der Datenträger meldet einen Lese- oder Schreibfehler.";
    case EMFILE:
    case ENFILE: return "Es sind zu viele Dateien gleichzeitig geöffnet.";
    case EBUSY:
    case ETXTBSY: return "Die Datei wird gerade von einem anderen Programm benutzt.";
    case EXDEV: return "Die Datei kann nicht zwischen zwei Datenträgern umbenannt werden.";
    case EFBIG: return "Die Datei ist zu gross.";
    // Codes not listed keep strerror's text, in whatever language the C library gives, behind a
    // German prefix.
    default: return std::string("Systemfehler: ") + std::strerror(err);
  }
}
