// "ovtool statistics PROJEKTDATEI ART [--selected] [--vorfahren ID |
// --nachkommen ID] [--nach DATUM] [--vor DATUM]": one statistic of the
// statistics window (ART 1 to 8 in the window's order) over the whole
// database, its selection, or a person's ancestors or descendants, with the
// window's birth bounds; prints the title, the selection line, a header and
// one line a point (label and values).
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kStatisticsUsage =
    "  ovtool statistics PROJEKTDATEI ART [--selected] [--vorfahren ID | --nachkommen ID]\n"
    "              [--nach DATUM] [--vor DATUM]\n"
    "                             Statistik ART (1 Sterbealter über Jahrzent, 2 Sterbealterverteilung,\n"
    "                             3 Sterbealter (Durchschnitt), 4 Geburten pro Jahrzent, 5 Geburten\n"
    "                             übers Jahr, 6 Kinder pro Familie) als Beschriftung und Werte\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int StatisticsCommand(const std::vector<std::string>& args);
