// "ovtool html PROJEKTDATEI ZIELVERZEICHNIS [--art ART] [--selected]
// [--lebende-zeigen] [--lebende-anonym]": the HTML pages as their generator
// window writes them with its defaults, for all persons or those of
// selpers.lst, living persons with their name only unless shown fully;
// prints the window's messages.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kHtmlUsage =
    "  ovtool html PROJEKTDATEI ZIELVERZEICHNIS [--art karteiblaetter|vorfahrenlisten|ofb] [--selected]\n"
    "                             [--lebende-zeigen] [--lebende-anonym]\n"
    "                             HTML-Seiten erstellen (Karteiblätter und Listen, Vorfahrenlisten,\n"
    "                             Ortsfamilienbuch); lebende Personen nur mit Namen, ausser mit\n"
    "                             --lebende-zeigen; --lebende-anonym: \"Lebende Person\" statt Name\n";

int HtmlCommand(const std::vector<std::string>& args);
