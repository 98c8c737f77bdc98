// "ovtool sources PROJEKTDATEI [--json]": the source register, one record a
// line in the register's order (by short title, case ignored) with its
// author and how often it is cited; --json gives the same as an array of
// objects for scripts.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kSourcesUsage =
    "  ovtool sources PROJEKTDATEI [--json]\n"
    "                             das Quellenverzeichnis: Titel, Autor und Anzahl Zitate je Quelle;\n"
    "                             --json als JSON-Liste für Skripte\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int SourcesCommand(const std::vector<std::string>& args);
