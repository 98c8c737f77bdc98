// "ovtool print PROJECTFILE LIST ...": prints a list as its print window
// would, for the persons given by id (in order) or those of the database's
// selection, into a PDF file or into the text file of the text-file mode.
// "spitzenahnen" runs the top-ancestor search instead and prints its status
// line. --generations N sets the generation limit of this run only.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kPrintUsage =
    "  ovtool print PROJEKTDATEI LISTE [--person ID]... [--selected] [--generations N]\n"
    "               (--pdf DATEI | --text DATEI)\n"
    "                             Liste drucken, als PDF oder in die Textdatei; LISTE ist eine von\n"
    "                             personenliste, vorfahrenliste, vaterlinie, nachkommenliste,\n"
    "                             spitzenahnen (sucht die Spitzenahnen selbst)\n";

// args: everything after "print"; false for arguments that do not fit.
// Status 0, or 1 after a German message on standard error.
bool PrintCommand(const std::vector<std::string>& args, int& status);
