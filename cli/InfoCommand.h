// "ovtool info PROJECTFILE": the database's directory and the row counts of
// its eight tables, one a line with the labels of the information window.
#pragma once

#include <string>

inline constexpr const char* kInfoUsage =
    "  ovtool info PROJEKTDATEI\n"
    "                             Speicherort und Anzahl der Einträge ausgeben\n";

int InfoCommand(const std::string& projectFile);
