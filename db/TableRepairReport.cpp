// The report line of one table's repair: German sentences, SQLite's own
// words only after "Details:". Every count in it is what was found; where
// pages could not be read, the loss is given as found for certain and as
// estimated, and the repair is not called complete.
#include "db/TableRepair.h"

namespace {

// Joins the count with the singular only when n is exactly 1, so 0 takes the plural form, as in "0
// Datensätze" but "1 Seite" and "2 Seiten".
std::string Count(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The singular verb "fehlt" is used only for exactly one row. Both 0 and 1 get a fixed sentence;
// any larger n is spelled out as a number.
std::string Lost(long long n) {
  return n == 0   ? "Es fehlt kein Datensatz."
         : n == 1 ? "Es fehlt 1 Datensatz."
                  : "Es fehlen " + std::to_string(n) + " Datensätze.";
}

}  // namespace

// A missing file always counts as lossy, even though nothing was read from it. Unreadable pages
// count only where they may have held rows, so pages known to hold only schema or index data do
// not make a table lossy.
bool TTableRepairReport::Lossy() const {
  return !found || nothingReadable || lostRows > 0 || lostEstimate > 0 || UnreadablePagesWithRows() > 0 ||
         !tablesLeftBehind.empty();
}

// An error outranks everything else, and a missing file comes next; only a found file gets a
// state, a row count and the index note.
std::string TTableRepairReport::Text() const {
  if (!error.empty())
    return file + ": Reparatur war nicht erfolgreich: " + error +
           (errorDetail.empty() ? "" : " Details: " + errorDetail);
  if (!found) return file + ": nicht gefunden, als leere Tabelle neu erstellt, Indizes neu aufgebaut.";
  std::string t = file + ": ";
  // A damaged file that yielded no rows reads as plainly emptied only when nothing is counted,
  // estimated or left behind. With any loss it also gets "nicht vollständig".
  if (intact) t += "in Ordnung";
  else if (rows == 0 && !Lossy()) t += "beschädigt, als leere Tabelle neu erstellt: kein Datensatz war lesbar";
  else
    t += std::string(rows == 0 ? "beschädigt, als leere Tabelle neu erstellt: kein Datensatz war lesbar; "
                               : "beschädigt, neu aufgebaut; ") +
         "Reparatur war " + (Lossy() ? "nicht vollständig" : "erfolgreich");
  t += ", " + Count(rows, "Datensatz", "Datensätze") + ", Indizes neu aufgebaut";
  if (autoIncFixed) t += "; Indexfehler (AUTOINC) wurde korrigiert";
  t += ".";
  // Page and loss figures exist only for a rebuilt table, so an intact table's line ends here.
  if (!rebuilt) return t;
  if (unreadablePages) {
    t += " Nicht lesbar: " + Count(unreadablePages, "Seite", "Seiten");
    // Suppose 3 pages cannot be read: if all 3 hold no rows, the line says ", alle ohne ..."; if 1
    // of them holds none, ", davon 1 ohne ..."; if none are known to be row-free, the sentence
    // just ends.
    if (unreadablePagesWithoutRows == unreadablePages)
      t += unreadablePages == 1 ? " ohne Datensätze (Aufbau oder Index)."
                                : ", alle ohne Datensätze (Aufbau oder Index).";
    else if (unreadablePagesWithoutRows)
      t += ", davon " + std::to_string(unreadablePagesWithoutRows) + " ohne Datensätze (Aufbau oder Index).";
    else t += ".";
  }
  // An estimate is shown only when pages that may have held rows were unreadable. For example, 2
  // certain losses with an estimate of 7 give "Es fehlen mindestens 2 Datensätze, geschätzt etwa
  // 7."
  if (nothingReadable && lostRows == 0)
    t += " Die Datei enthielt keine lesbare Seite; wie viele Datensätze sie hatte, ist nicht bekannt.";
  else if (nothingReadable)
    t += " Die Datei enthielt keine lesbare Seite; es fehlen mindestens " + Count(lostRows, "Datensatz", "Datensätze") +
         ".";
  else if (UnreadablePagesWithRows() > 0 && lostRows == 0)
    t += " Kein fehlender Datensatz ist bekannt; geschätzt fehlen etwa " + std::to_string(lostEstimate) + ".";
  else if (UnreadablePagesWithRows() > 0)
    t += " Es " + std::string(lostRows == 1 ? "fehlt" : "fehlen") + " mindestens " +
         Count(lostRows, "Datensatz", "Datensätze") + ", geschätzt etwa " + std::to_string(lostEstimate) + ".";
  else t += " " + Lost(lostRows);
  // Refused rows are already part of lostRows; this sentence only says why they were dropped.
  if (refusedRows)
    t += " " + Count(refusedRows, "Datensatz wurde", "Datensätze wurden") +
         " nicht übernommen, weil nicht alle Felder lesbar waren.";
  for (const std::string& table : tablesLeftBehind)
    t += " Die Tabelle \"" + table + "\" der Datei war nicht lesbar und wurde nicht übernommen.";
  if (!backupDir.empty()) t += " Die alte Datei liegt in der Sicherungskopie \"" + backupDir + "\".";
  // SQLite's own finding comes last, after "Details:", like the error detail above.
  if (!problem.empty()) t += " Details: " + problem;
  return t;
}
