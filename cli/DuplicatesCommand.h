// "ovtool duplicates PROJEKTDATEI [options]": the duplicate search with the
// project's stored settings, changed by the options; prints each found pair
// as the result list shows it (the pair's text, then both persons
// indented), then the closing message. Impossible dates go to standard error.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kDuplicatesUsage =
    "  ovtool duplicates PROJEKTDATEI [--standard|--leer] [--KRITERIUM R]... [--geburt-toleranz T]\n"
    "              [--tod-toleranz T] [--ohne-punkte] [--selected]\n"
    "                             Duplikate suchen mit den gespeicherten Einstellungen, geändert durch:\n"
    "                             KRITERIUM nachname, nachname-teil, nachname-klang, vorname, vorname-teil,\n"
    "                             vorname-klang, lebensort, lebensort-teil, buergerort, buergerort-teil,\n"
    "                             geburt, geburt-zahl, geburt-bereich, tod, tod-zahl, tod-bereich;\n"
    "                             R 0 nicht überprüfen,\n"
    "                             1 bis 3 Relevanz, 4 muss identisch sein; T 0 (3 Tage) bis 7 (30 Jahre);\n"
    "                             --ohne-punkte listet auch Paare ohne Relevanzpunkte\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int DuplicatesCommand(const std::vector<std::string>& args);
