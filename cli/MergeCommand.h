// "ovtool merge PROJECTFILE KEPT GONE [FIELD...]": merges the person GONE
// into KEPT as the duplicate window's "Zusammenführen..." does, with the
// same core code (db/PersonMerge.h): KEPT keeps its values, its empty
// fields filled from GONE, and takes the named fields from GONE; its source
// fields take the citations of both (each joined field is printed); the
// favourites and history stored in the project follow.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kMergeUsage =
    "  ovtool merge PROJEKTDATEI ID_BEHALTEN ID_WEG [FELD...]\n"
    "                             zwei Personen zusammenführen: ID_WEG geht in ID_BEHALTEN auf;\n"
    "                             die genannten Felder (Vorname, Geburt, ...) von ID_WEG\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int MergeCommand(const std::vector<std::string>& args);
