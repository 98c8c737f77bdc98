// The user's relationship naming rules file "verwandtschaftsbezeichnung.avw"
// in the per-user directory ($XDG_CONFIG_HOME/Orvelin/): the program's own
// directory cannot be written on Linux. Without the user's file the built-in
// defaults hold. Writes create the directory and replace the file whole;
// a failure throws EInOutError "Datei <path> existiert und kann auch nicht
// erzeugt werden.".
#pragma once

#include <string>
#include <vector>

#include "analysis/RelationRules.h"

std::string RelationNamesFileName();
// The rules file's lines: the user's file, or the defaults while it is
// missing or still holds the former defaults unchanged. A file that exists
// but cannot be read throws EInOutError.
std::vector<std::string> RelationNameLines();
// What the calculator loads: writes the default file first when the user
// has none or one with the former defaults (a failure to write leaves the
// built-in defaults in force), then
// the rules of RelationNameLines.
TRelationRules LoadRelationNames();
// Writes the default content into path.
void WriteDefaultRelationNames(const std::string& path);
// Writes the lines into path (the rules dialog's "&Speichern").
void WriteRelationNames(const std::string& path, const std::vector<std::string>& lines);
