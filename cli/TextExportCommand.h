// "ovtool textexport PROJEKTDATEI VERZEICHNIS": the five tables and the info
// file as the text export window writes them, with its options; existing
// files are replaced only with --ersetzen.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kTextExportUsage =
    "  ovtool textexport PROJEKTDATEI VERZEICHNIS [--ohne-feldnamen] [--ohne-kommentare] [--crlf]\n"
    "              [--tab] [--txt] [--ersetzen]\n"
    "                             Tabellen als Textdateien schreiben (--ersetzen: vorhandene ersetzen)\n";

int TextExportCommand(const std::vector<std::string>& args);
