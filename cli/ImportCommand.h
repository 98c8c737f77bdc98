// "ovtool import PROJEKTDATEI DATEI.ged [Optionen]": reads a GEDCOM file into
// the database and prints what the import window would show: the file's
// information, the message list and the counts. Unknown tags keep their names.
#pragma once

#include <string>
#include <vector>

// args: the words after "import". Returns the exit status; throws EOrvelin
// (the database is then unchanged). Status 2 for arguments that do not fit.
int ImportCommand(const std::vector<std::string>& args);

// The lines of the usage text for the import command.
inline constexpr const char* kImportUsage =
    "  ovtool import PROJEKTDATEI DATEI.ged|DATEI.gdz [--ergaenzen] [--kommentar | --ignorieren]\n"
    "              [--ohne-refn] [--ahnenwin] [--dos | --kein-dos] [--nationalitaet]\n"
    "              [--meldungsliste DATEI] [--ausfuehrlich]\n"
    "                             GEDCOM-Datei (5.5 oder 7.0) oder GEDZIP-Archiv\n"
    "                             mit seinen Mediendateien einlesen; Optionen:\n"
    "       --ergaenzen           auch in eine Datenbank, die schon Daten enthält\n"
    "       --kommentar           unbekannte Angaben in den Kommentar statt in Diverses\n"
    "       --ignorieren          unbekannte Angaben nicht übernehmen\n"
    "       --ohne-refn           REFN nicht als Karteinummer lesen\n"
    "       --ahnenwin            Felder von 'Ahnen f. Windows' in Notizen lesen\n"
    "       --dos | --kein-dos    8-Bit-Zeichen als DOS-Zeichensatz lesen oder nicht\n"
    "       --nationalitaet       NATI als Diverses statt als Bürgerort\n"
    "       --meldungsliste DATEI Meldungsliste in DATEI schreiben\n"
    "       --ausfuehrlich        auch jeden Datensatz ausgeben\n";
