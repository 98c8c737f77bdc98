// "ovtool html PROJEKTDATEI ZIELVERZEICHNIS [--art ART] [--selected]": the
// HTML pages as their generator window writes them with its defaults, for
// all persons or those of selpers.lst; prints the window's messages.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kHtmlUsage =
    "  ovtool html PROJEKTDATEI ZIELVERZEICHNIS [--art karteiblaetter|vorfahrenlisten|ofb] [--selected]\n"
    "                             HTML-Seiten erstellen (Karteiblätter und Listen, Vorfahrenlisten,\n"
    "                             Ortsfamilienbuch)\n";

int HtmlCommand(const std::vector<std::string>& args);
