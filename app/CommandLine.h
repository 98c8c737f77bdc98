// The desktop program's command line: its usage text, printed by
// "orvelin --help" and written into the manual page orvelin(1).
#pragma once

inline constexpr const char* kOrvelinUsage =
    "Aufruf:\n"
    "  orvelin [PROJEKTDATEI.ov]\n"
    "                             die Datenbank der Projektdatei öffnen; ohne Datei die zuletzt\n"
    "                             geöffnete, sonst das Startfenster (Beispieldatenbank oder neue\n"
    "                             Datenbank)\n"
    "  orvelin DATEI.ged|DATEI.gdz\n"
    "                             GEDCOM-Datei oder GEDZIP-Archiv importieren: das Importfenster\n"
    "                             fragt nach der Datenbank, in die eingelesen wird\n"
    "  orvelin --help | -h        diese Übersicht ausgeben\n"
    "  orvelin --version          Programmversion ausgeben\n";
