// "ovtool search PROJECTFILE TEXT [--field N]": the quick search of the
// program on field N of its list (default 7, "Alle Schlüsselworte"), with
// the 1000-entry limit on; prints the hits as the result list shows them,
// one a line, then the status text.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kSearchUsage =
    "  ovtool search PROJEKTDATEI TEXT [--field N]\n"
    "                             Schnelle Suche (Feld N: 0 Vorname, 1 Nachname, 2 Name durch Heirat,\n"
    "                             3 Lebensort, 4 Bürgerort, 5 Kartei-Nr, 6 DB-Id, 7 Alle Schlüsselworte)\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int SearchCommand(const std::vector<std::string>& args);
