// "ovtool foko" and "ovtool tinytafel": the surname table of the whole
// database, or of a person's ancestors or descendants, written as the
// window writes it, with the sender's data of the project's [Benutzer].
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kFokoUsage =
    "  ovtool foko PROJEKTDATEI DATEI [--vorfahren ID|--nachkommen ID] [--ohne-orte]\n"
    "                             FOKO-Datei schreiben (--ohne-orte: ein Eintrag je Name)\n";
inline constexpr const char* kTinyTafelUsage =
    "  ovtool tinytafel PROJEKTDATEI DATEI [--vorfahren ID|--nachkommen ID]\n"
    "                             Tiny-Tafel-Datei schreiben\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int FokoCommand(const std::vector<std::string>& args);
int TinyTafelCommand(const std::vector<std::string>& args);
