// "ovtool keywords PROJECTFILE": empties the keyword index and builds it
// anew with the options of the project file, in one transaction, with a
// progress line on a terminal. A date that cannot be read is left out and
// its person named on standard output; the number of keywords ends it.
#pragma once

#include <string>

inline constexpr const char* kKeywordsUsage =
    "  ovtool keywords PROJEKTDATEI\n"
    "                             Schlüsselworte neu erstellen\n";

int KeywordsCommand(const std::string& projectFile);
