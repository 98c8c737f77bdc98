// "ovtool export PROJECTFILE FILE.ged [--charset ANSI|ANSEL|UTF-8] [--selected]":
// the GEDCOM export with the submitter of the project's user settings, printing
// the window's messages; status 0, 1 on failure, 2 for an unknown character set.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kExportUsage =
    "  ovtool export PROJEKTDATEI DATEI.ged|DATEI.gdz [--charset ANSI|ANSEL|UTF-8] [--gedcom 5.5|7]\n"
    "              [--selected]\n"
    "                             GEDCOM-Datei schreiben (alle oder die ausgewählten Personen);\n"
    "                             --gedcom 7: GEDCOM 7.0 in UTF-8; DATEI.gdz: GEDZIP-Archiv\n"
    "                             (GEDCOM 7.0 mit den Mediendateien)\n";

// args: everything after "export"; false for arguments that do not fit.
bool ExportCommand(const std::vector<std::string>& args, int& status);
