// "ovtool backup PROJEKTDATEI ARCHIV.zip [--teile GROESSE]" and "ovtool
// restore ARCHIV.zip ZIELVERZEICHNIS": what the archive windows do with all
// boxes checked (and the same code for pieces), printing their report.
// restore puts the media into ZIELVERZEICHNIS/media,
// takes pieces when given the ".Z0" one, and refuses to restore over a
// database already there (status 1 with the window's warning).
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kBackupUsage =
    "  ovtool backup PROJEKTDATEI ARCHIV.zip [--teile GROESSE]\n"
    "                             Datenbank mit Hilfslisten, Protokoll und Media-Dateien sichern;\n"
    "                             mit --teile in Teilen von höchstens GROESSE Bytes (auch 1440K, 650M, 4G):\n"
    "                             ARCHIV.Z0, ARCHIV.Z1, ... und zuletzt ARCHIV.ZIP\n";
inline constexpr const char* kRestoreUsage =
    "  ovtool restore ARCHIV.zip|ARCHIV.Z0 ZIELVERZEICHNIS\n"
    "                             Sicherung in ein Verzeichnis einlesen (Media-Dateien in ZIELVERZEICHNIS/media);\n"
    "                             mit dem ersten Teil (.Z0) werden die Teile zusammengefügt\n";

// args after "backup"; 2 when they do not fit the usage.
int BackupCommand(const std::vector<std::string>& args);
int RestoreCommand(const std::string& archive, const std::string& targetDir);
