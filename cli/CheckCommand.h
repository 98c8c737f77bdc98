// "ovtool check PROJEKTDATEI [--zirkulaer] [--ohne-datum]": the
// plausibility check, the options being the window's two check boxes (date
// rules on unless --ohne-datum, circular relations only with --zirkulaer);
// prints the findings one a line as the list shows them, then the count.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kCheckUsage =
    "  ovtool check PROJEKTDATEI [--zirkulaer] [--ohne-datum]\n"
    "                             Plausibilitätsprüfung: Datumsangaben (ausser --ohne-datum) und\n"
    "                             zirkuläre Kind-Elternbeziehungen (mit --zirkulaer)\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int CheckCommand(const std::vector<std::string>& args);
